gizli = 42
hak = 3
while hak > 0:
    tahmin = int(input("Tahmininiz: "))
    if tahmin == gizli:
        print("Bildiniz!")
        break
    elif tahmin < gizli:
        print("Daha büyük bir sayı deneyin")
    else:
        print("Daha küçük bir sayı deneyin")
    hak -= 1
print("Oyun bitti, kalan hak:", hak)
