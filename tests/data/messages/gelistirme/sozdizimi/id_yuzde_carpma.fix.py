toplam_soru = int(input("Toplam soru sayısı: "))
dogru = int(input("Doğru sayısı: "))
yuzde = dogru / toplam_soru * 100
print("Başarı yüzdeniz: %", yuzde)
if yuzde >= 70:
    print("Çok iyi!")
