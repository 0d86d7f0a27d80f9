gizli = 42
hak = 3
while hak > 0:
    tahmin = input("Tahmininiz: ")
    if tahmin > gizli:
        print("Daha küçük bir sayı deneyin.")
    elif tahmin < gizli:
        print("Daha büyük bir sayı deneyin.")
    else:
        print("Bildiniz!")
        break
    hak -= 1
