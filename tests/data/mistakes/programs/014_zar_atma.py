import random

random.seed(7)
toplamlar = []
for atis in range(5):
    zar1 = random.randint(1, 6)
    zar2 = random.randint(1, 6)
    toplamlar.append(zar1 + zar2)
    print("Atış", atis + 1, ":", zar1, zar2)
print("En büyük toplam:", max(toplamlar))
