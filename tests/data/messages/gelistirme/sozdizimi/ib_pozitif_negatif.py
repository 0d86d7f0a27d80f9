sayi = float(input("Bir sayı girin: "))
if sayi > 0:
    print("Pozitif")
elif sayi = 0:
    print("Sıfır")
else:
    print("Negatif")
