while True:
    sayi = int(input('Sayı (0 çıkış): '))
    if sayi == 0:
        break
    print(sayi * 2)
