def kare_al(x):
    sonuc = x * x
return sonuc

sayi = int(input("Sayı: "))
print("Karesi:", kare_al(sayi))
