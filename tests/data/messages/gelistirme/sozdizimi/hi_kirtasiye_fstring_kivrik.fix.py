urun = "kalem"
adet = int(input("Kaç adet? "))
birim = 7.5
toplam = adet * birim
print(f"{adet} {urun} toplam {toplam} TL")
