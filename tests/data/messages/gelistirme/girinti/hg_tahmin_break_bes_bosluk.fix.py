deneme = 0
gizli = 7
while True:
    tahmin = int(input("Tahmin: "))
    deneme += 1
    if tahmin == gizli:
        print("Bildiniz!")
        break
    print("Tekrar deneyin.")
print("Deneme sayısı:", deneme)
