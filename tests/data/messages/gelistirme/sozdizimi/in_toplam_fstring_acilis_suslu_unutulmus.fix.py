a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
toplam = a + b
print(f"Toplam: {toplam}")
