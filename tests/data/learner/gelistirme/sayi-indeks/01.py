sayi = int(input("Bir sayı girin: "))
ilk_rakam = sayi[0]
print("İlk rakam:", ilk_rakam)
basamak = len(str(sayi))
print("Basamak sayısı:", basamak)
if sayi % 2 == 0:
    print("Sayı çift.")
else:
    print("Sayı tek.")
