gizli = 7
tahmin = int(input("1-10 arası tahmin: "))
if tahmin != gizli:
    print("Bilemedin, sayı", gizli, "idi")
else:
    print("Tebrikler, bildin!")
