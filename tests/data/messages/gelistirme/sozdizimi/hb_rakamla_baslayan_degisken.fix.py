sayı1 = int(input("Birinci sayı: "))
sayı2 = int(input("İkinci sayı: "))
print("Büyük olan:", max(sayı1, sayı2))
