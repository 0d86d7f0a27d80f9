gizli = 7
deneme = 0
while True:
    tahmin = int(input("Tahmininiz: "))
    deneme += 1
    if tahmin = gizli:
        print("Bildiniz!", deneme, "denemede")
        break
    elif tahmin < gizli:
        print("Daha büyük bir sayı söyleyin")
    else:
        print("Daha küçük bir sayı söyleyin")
