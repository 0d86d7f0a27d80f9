fiyat = int(input("Bilet fiyatı: "))
kisi = int(input("Kişi sayısı: ")
toplam = fiyat * kisi
print("Kişi başı:", fiyat, "TL")
print("Toplam:", toplam, "TL")
