toplam_hesap = float(input("Restoran hesabı: "))
kisi_sayisi = int(input("Kaç kişisiniz? "))
kisi_basi = toplam_hesap / kisi_sayisi
bahsis = kisi_basi * 0.1
print("Kişi başı:", round(kisi_basi, 2), "TL")
print("Kişi başı bahşiş:", round(bahsis, 2), "TL")
