deneme = 0
while deneme < 3:
    tahmin = int(input("Tahmin: "))
    deneme += 1
    if tahmin == 7:
        print("Bildiniz!")
        break
    else:
        print("Bilemediniz")
deneme_kaldı = 3 - deneme
print("Oyun bitti")
