eski = float(input("Eski fiyat: "))
yeni = float(input("Yeni fiyat: "))
degisim = (yeni - eski / eski * 100
print("Fiyat değişimi: %", round(degisim, 2))
print("Fark:", yeni - eski)
