sayi = int(input("Sayı: "))
mutlak = sayi >= 0 ? sayi : -sayi
print("Mutlak değer:", mutlak)
if mutlak > 100:
    print("Büyük bir sayı")
