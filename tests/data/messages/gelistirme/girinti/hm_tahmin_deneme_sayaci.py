gizli = 7
deneme = 0
tahmin = 0
while tahmin != gizli:
    tahmin = int(input("Tahmin: "))
    if tahmin < gizli:
        print("Daha büyük")
    elif tahmin > gizli:
        print("Daha küçük")
   deneme += 1
print("Bildiniz!", deneme, "denemede")
