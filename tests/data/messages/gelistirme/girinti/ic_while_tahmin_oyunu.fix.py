gizli = 7
hak = 3
while hak > 0:
    tahmin = int(input("Tahmininiz: "))
    if tahmin == gizli:
        print("Bildiniz!")
        break
    hak -= 1
    print("Kalan hak:", hak)
print("Oyun bitti")
