sayi = int(input("Bir sayı girin: "))
if sayi % 2 == 0:
    print("Sayı çift")
else:
    print("Sayı tek")
