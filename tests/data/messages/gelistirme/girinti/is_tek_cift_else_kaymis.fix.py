sayi = int(input("Bir sayı girin: "))
if sayi % 2 == 0:
    print("Çift sayı")
else:
    print("Tek sayı")
