sayi = int(input("Sayı: "))
if sayi > 0:
    print("Pozitif")
else:
    print("Pozitif değil")
print("Mutlak değer:", abs(sayi))
