ders_basi = "09:05"
saat, dakika = ders_basi.split(":")
toplam_dk = int(saat) * 60 + int(dakika) + 40
print("Ders başlangıcı:", ders_basi)
print("Ders bitişi: " + str(toplam_dk // 60).zfill(2) + ":" + str(toplam_dk % 60).zfill(2))
