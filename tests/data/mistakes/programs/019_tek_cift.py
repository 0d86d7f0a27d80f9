# girdi: 7
sayi = int(input("Bir sayı girin: "))
if sayi % 2 == 0:
    print(sayi, "çift sayıdır")
else:
    print(sayi, "tek sayıdır")
kare = sayi * sayi
print("Karesi:", kare)
