# girdi: 45 | 60
dogru = int(input("Doğru sayısı: "))
toplam_soru = int(input("Toplam soru: "))
yuzde = dogru / toplam_soru * 100
print("Başarı yüzdesi: %" + str(round(yuzde)))
if yuzde >= 70:
    print("Tebrikler!")
