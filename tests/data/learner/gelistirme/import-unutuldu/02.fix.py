import random

random.seed(7)
gizli = random.randint(1, 10)
hak = 3

while hak > 0:
    tahmin = int(input("1 ile 10 arasında bir sayı tahmin et: "))
    if tahmin == gizli:
        print("Tebrikler, bildin!")
        break
    hak = hak - 1
    print("Yanlış. Kalan hakkın:", hak)

print("Gizli sayı:", gizli)
