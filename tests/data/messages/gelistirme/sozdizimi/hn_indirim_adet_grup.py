fiyat = 120
indirim = 20
adet = int(input("Kaç adet? "))
odenecek = (fiyat - indirim * adet
print("Etiket fiyatı:", fiyat, "TL")
print("Tanesi", fiyat - indirim, "TL'den", adet, "adet:", odenecek, "TL")
