sayi = int(input("Bir sayı: ") * 2
print("Sayının iki katı:", sayi)
if sayi > 100:
    print("Bu büyük bir sayı.")
print("Yarısı:", sayi // 4)
