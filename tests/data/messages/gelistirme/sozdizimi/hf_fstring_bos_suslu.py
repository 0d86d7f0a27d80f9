a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
sonuc = a ** b
print(f"{a} üssü {b} = {}")
print(f"Basamak sayısı: {len(str(sonuc))}")
