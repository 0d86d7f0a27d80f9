sayilar = [4, 17, 22, 9, 35, 40, 13, 8]
cift = 0
tek = 0
for sayi in sayilar:
    if sayi % 2 == 0:
        cift += 1
    else:
        tek += 1
print("Listedeki sayılar:", sayilar)
print("Çift sayı adedi:", cift)
print("Tek sayı adedi:", tek)
