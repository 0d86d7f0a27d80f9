import randint, seed from random

seed(7)
toplamlar = {}
for atis in range(20):
    zar1 = randint(1, 6)
    zar2 = randint(1, 6)
    toplam = zar1 + zar2
    if toplam in toplamlar:
        toplamlar[toplam] += 1
    else:
        toplamlar[toplam] = 1
print("20 atışta gelen toplamlar:")
for t in sorted(toplamlar):
    print(t, ":", "*" * toplamlar[t])
