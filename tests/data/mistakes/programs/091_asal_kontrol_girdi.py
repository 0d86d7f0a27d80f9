# girdi: 29
sayi = int(input("Sayı: "))
asal = True
if sayi < 2:
    asal = False
for i in range(2, sayi):
    if sayi % i == 0:
        asal = False
        break
if asal:
    print(sayi, "asaldır")
else:
    print(sayi, "asal değildir")
