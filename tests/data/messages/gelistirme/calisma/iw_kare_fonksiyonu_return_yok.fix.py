def kare(x):
    return x * x

sayi = int(input("Sayı: "))
iki_kati = kare(sayi) * 2
print("Karesinin iki katı:", iki_kati)
