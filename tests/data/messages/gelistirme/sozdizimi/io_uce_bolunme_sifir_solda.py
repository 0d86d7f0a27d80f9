sayi = int(input("Sayı girin: "))
if 0 = sayi % 3:
    print("3'e tam bölünür")
else:
    print("3'e bölünmez, kalan:", sayi % 3)
