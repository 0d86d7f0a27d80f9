sayi = int(input("Bir sayı girin: "))
if (sayi % 2 = 0):
    print("Sayı çifttir")
    print("Yarısı:", sayi // 2)
else:
    print("Sayı tektir")
