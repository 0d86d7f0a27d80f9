sayi = int(input("Sayı: "))
mutlak = sayi if sayi >= 0 else -sayi
print("Mutlak değer:", mutlak)
if mutlak > 100:
    print("Büyük bir sayı")
