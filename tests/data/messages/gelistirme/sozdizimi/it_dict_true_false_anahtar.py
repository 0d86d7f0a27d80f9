cevaplar = dict(True="Doğru", False="Yanlış")
sayi = int(input("Bir sayı girin: "))
cift_mi = sayi % 2 == 0
print("Sayı çift mi?", cevaplar[cift_mi])
