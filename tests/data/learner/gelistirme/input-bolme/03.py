cift = 0
tek = 0

for i in range(3):
    sayi = input("Bir sayı girin: ")
    if sayi % 2 == 0:
        print(sayi, "çift")
        cift += 1
    else:
        print(sayi, "tek")
        tek += 1

print("Çift sayı adedi:", cift)
print("Tek sayı adedi:", tek)
