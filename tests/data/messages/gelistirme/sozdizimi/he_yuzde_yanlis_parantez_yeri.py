dogru = int(input("Doğru cevap: "))
toplam = int(input("Toplam soru: "))
yuzde = dogru / (toplam * 100
print("Başarınız: %", round(yuzde, 1))
print("Yanlış sayısı:", toplam - dogru)
