fiyat = float(input("Eski fiyat: "))
zam = 25
yeni = fiyat + fiyat * zam / 100
print("Yeni fiyat:", yeni)
