dogru = int(input("Doğru sayısı: "))
yanlis = int(input("Yanlış sayısı: "))
yuzde = dogru * 100 / (dogru + yanlis)
print("Başarı yüzdeniz:", round(yuzde, 1))
if yuzde >= 70:
    print("Tebrikler!")
