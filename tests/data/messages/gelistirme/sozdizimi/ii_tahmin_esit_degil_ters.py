gizli = 7
tahmin = int(input("Tahmin: "))
deneme = 1
while tahmin =! gizli:
    if tahmin < gizli:
        print("Daha büyük bir sayı dene.")
    else:
        print("Daha küçük bir sayı dene.")
    tahmin = int(input("Tahmin: "))
    deneme += 1
print("Bildin!", deneme, "denemede buldun.")
