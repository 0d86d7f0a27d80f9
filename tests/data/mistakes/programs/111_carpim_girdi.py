# girdi: 7
sayi = int(input("Hangi sayının çarpım tablosu? "))
for i in range(1, 11):
    sonuc = sayi * i
    print(sayi, "x", i, "=", sonuc)
