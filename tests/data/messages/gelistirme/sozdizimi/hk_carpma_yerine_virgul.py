# Market kasası programı
fiyat = int(input("Ürün fiyatı: "))
adet = int(input("Kaç adet: "))
# toplam tutarı yazdır
print("Ödenecek tutar:", fiyat adet)
print("İyi günler dileriz.")
