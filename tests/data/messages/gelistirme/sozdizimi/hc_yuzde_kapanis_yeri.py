toplam = int(input("Toplam soru: "))
dogru = int(input("Doğru sayısı: "))
yuzde = dogru / toplam) * 100
print("Başarı yüzdesi:", round(yuzde, 1))
