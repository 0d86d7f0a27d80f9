while True:
    tahmin = int(input("Tahmininiz: "))
    if tahmin == 7:
        print("Bildiniz!")
        break
print("Oyun bitti.")
