fiyat = 45.5
print("Kırtasiye - defter fiyatı:", fiyat, "TL")

adet = int(input("Kaç adet? (boş bırakırsanız 1): "))

toplam = fiyat * adet
if adet >= 10:
    toplam = toplam * 0.9
    print("10 ve üzeri alımda %10 indirim uygulandı.")

print("Ödenecek tutar:", round(toplam, 2), "TL")
