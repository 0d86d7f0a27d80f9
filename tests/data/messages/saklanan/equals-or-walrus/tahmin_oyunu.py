gizli = 7
tahmin = int(input("Tahmininiz: "))
while tahmin != gizli:
    if tahmin = 0:
        break
    tahmin = int(input("Tekrar deneyin: "))
print("Oyun bitti")
