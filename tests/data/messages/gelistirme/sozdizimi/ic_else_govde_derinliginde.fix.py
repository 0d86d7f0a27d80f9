sayi = int(input("Bir sayı girin: "))
if sayi > 0:
    print("Pozitif sayı")
else:
    print("Pozitif değil")
