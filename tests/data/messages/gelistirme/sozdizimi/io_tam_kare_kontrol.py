sayi = int(input("Sayı: "))
kok = int(sayi ** 0.5)
if kok * kok = sayi:
    print(f"{sayi} bir tam karedir, kökü {kok}")
else:
    print(f"{sayi} tam kare değil")
