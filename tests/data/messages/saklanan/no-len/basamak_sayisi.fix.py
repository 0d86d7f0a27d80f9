sayi = int(input("Bir sayı: "))
basamak = len(str(sayi))
print("Basamak sayısı:", basamak)
