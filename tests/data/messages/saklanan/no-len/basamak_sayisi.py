sayi = int(input("Bir sayı: "))
basamak = len(sayi)
print("Basamak sayısı:", basamak)
