dogru = int(input("Doğru sayısı: "))
toplam = int(input("Soru sayısı: "))
yuzde = (dogru / toplam) * 100
print("Başarı yüzdesi: %", yuzde)
if yuzde >= 50:
    print("Geçtiniz")
else:
    print("Kaldınız")
