gizli = 7
hak = 3
while hak > 0:
    tahmin = int(input("Tahmin: "))
    if tahmin == gizli:
        print("Bildin!")
        break
    hak -= 1
    print(f"Yanlış. Kalan hakkın: {hak}")
