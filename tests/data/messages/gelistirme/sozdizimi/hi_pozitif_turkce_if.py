sayi = int(input("Sayı: "))
ıf sayi > 0:
    print("Pozitif")
else:
    print("Pozitif değil")
print("Mutlak değer:", abs(sayi))
