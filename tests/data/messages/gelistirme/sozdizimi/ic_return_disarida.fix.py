def kare_al(x):
    sonuc = x * x
    return sonuc

s = int(input("Bir sayı: "))
print(s, "sayısının karesi", kare_al(s))
