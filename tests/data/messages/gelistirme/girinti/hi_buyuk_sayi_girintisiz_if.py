sayi = int(input("Sayı: "))
if sayi > 100:
print("Büyük sayı")
print("Girdiğin sayı:", sayi)
print("Program bitti")
