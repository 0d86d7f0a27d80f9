fiyat = 45.5
print("Kırtasiye - defter fiyatı:", fiyat, "TL")

adet_metni = input("Kaç adet? (boş bırakırsanız 1): ")
if adet_metni == "":
    adet_metni = "1"
adet = int(adet_metni)

toplam = fiyat * adet
if adet >= 10:
    toplam = toplam * 0.9
    print("10 ve üzeri alımda %10 indirim uygulandı.")

print("Ödenecek tutar:", round(toplam, 2), "TL")
