fiyat = 250TL
indirim = fiyat * 0.15
yeni_fiyat = fiyat - indirim
print("İndirimli fiyat:", yeni_fiyat, "TL")
