fiyat = float(input("Fiyat: "))
indirim = 15
yeni = fiyat - fiyat * indirim / 100
print("İndirim oranı: %" + str(indirim))
print("İndirimli fiyat:", round(yeni, 2), "TL")
