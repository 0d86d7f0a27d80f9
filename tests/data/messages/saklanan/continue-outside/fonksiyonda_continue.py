def yazdir(sayi):
    if sayi % 2 == 1:
        continue
    print(sayi, "çift")

for s in range(6):
    yazdir(s)
