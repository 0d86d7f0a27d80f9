def siniflandir(x):
    if x > 0:
        if x > 100:
            print(x, "çok büyük")
    else:
        # dıştaki if'in else'i: sıfır ya da negatif
        print(x, "pozitif değil")
    print("---")

for sayi in [150, 20, -3, 0]:
    siniflandir(sayi)
