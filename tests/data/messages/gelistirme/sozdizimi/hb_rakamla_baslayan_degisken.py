1sayı = int(input("Birinci sayı: "))
2sayı = int(input("İkinci sayı: "))
print("Büyük olan:", max(1sayı, 2sayı))
