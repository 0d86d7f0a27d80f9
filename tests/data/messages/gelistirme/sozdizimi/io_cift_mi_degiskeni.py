sayi = int(input("Sayı: "))
cift_mi = sayi % 2 = 0
print("Çift mi?", cift_mi)
print("Yarısı:", sayi / 2)
