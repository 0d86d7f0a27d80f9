sayi = int(input("Bir sayı: "))
if sayi > 0:
    print("Pozitif")
elif sayi < 0:
    print("Negatif")
elif:
    print("Sıfır")
