sayi = int(input("Sayı: "))
if sayi < 0:
print("Negatif sayı girdiniz.")
    sayi = -sayi
print("Mutlak değer:", sayi)
