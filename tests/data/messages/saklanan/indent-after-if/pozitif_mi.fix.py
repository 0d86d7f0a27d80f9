sayi = int(input("Sayı: "))
if sayi > 0:
    print("Pozitif")
print("Program bitti")
