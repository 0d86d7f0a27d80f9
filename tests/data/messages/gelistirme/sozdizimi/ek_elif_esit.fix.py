secim = int(input('1) Topla 2) Çarp: '))
if secim == 1:
    print(3 + 4)
elif secim == 2:
    print(3 * 4)
