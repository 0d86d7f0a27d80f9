dogru = int(input("Doğru sayısı: "))
toplam_soru = int(input("Toplam soru: "))
yuzde = dogru / toplam_soru * 100
print("Başarı yüzdesi: %", round(yuzde, 1))
if yuzde >= 50:
    print("Geçtiniz")
else:
    print("Kaldınız")
