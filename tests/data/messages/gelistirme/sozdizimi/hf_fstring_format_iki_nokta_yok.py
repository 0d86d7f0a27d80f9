fiyat = float(input("Fiyat: "))
indirim = float(input("İndirim yüzdesi: "))
yeni_fiyat = fiyat * (100 - indirim) / 100
print(f"Eski fiyat: {fiyat:.2f} TL")
print(f"Yeni fiyat: {yeni_fiyat.2f} TL")
print(f"Kazancın: {fiyat - yeni_fiyat:.2f} TL")
