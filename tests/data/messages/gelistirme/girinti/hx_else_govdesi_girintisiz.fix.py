sayi = int(input("Sayı: "))
if sayi >= 0:
    print("Mutlak değer:", sayi)
else:
    print("Mutlak değer:", -sayi)
print("Program sona erdi.")
