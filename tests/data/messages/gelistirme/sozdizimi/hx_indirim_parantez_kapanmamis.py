fiyat = float(input("Fiyat: "))
indirim = int(input("İndirim yüzdesi: "))
yeni_fiyat = fiyat * (1 - indirim / 100
print("İndirimli fiyat:", round(yeni_fiyat, 2), "TL")
print("Kazancınız:", round(fiyat - yeni_fiyat, 2), "TL")
