print("Restoran hesabı bölüşme")
hesap = float(input("Hesap tutarı (TL): "))
kisi_sayisi = int(input("Kaç kişisiniz? "))

kisi_basi = hesap / kisi_sayisi
bahsis = kisi_basi * 0.10

print("Kişi başı yemek:", round(kisi_basi, 2), "TL")
print("Kişi başı bahşiş:", round(bahsis, 2), "TL")
print("Kişi başı toplam:", round(kisi_basi + bahsis, 2), "TL")
