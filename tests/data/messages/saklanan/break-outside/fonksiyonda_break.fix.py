def kontrol(x):
    if x < 0:
        print("Negatif sayı")
        return
    print("Sayı:", x)

for sayi in [3, -1, 4]:
    kontrol(sayi)
