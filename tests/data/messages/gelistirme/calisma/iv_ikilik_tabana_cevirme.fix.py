sayi = int(input("Onluk tabanda bir sayı: "))
ikilik = bin(sayi)
print("İkilik karşılığı:", ikilik[2:])
print("Basamak sayısı:", len(ikilik) - 2)
