adet = int(input("Kaç adet defter alındı: "))
birim_fiyat = 17.5
toplam fiyat = adet * birim_fiyat
print("Toplam ödenecek:", toplam_fiyat, "TL")
print("Para üstü (100 TL verildi):", 100 - toplam_fiyat, "TL")
