sayi = int(input("Sayı: "))
kok = int(sayi ** 0.5)
if kok * kok = sayi:
    print(sayi, "tam karedir, kökü", kok)
else:
    print(sayi, "tam kare değildir")
