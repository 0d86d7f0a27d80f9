def yazdir(sayi):
    if sayi % 2 == 1:
        return
    print(sayi, "çift")

for s in range(6):
    yazdir(s)
