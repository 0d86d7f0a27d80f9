import random

random.seed(1)
print("Zar oyunu başlıyor!")
toplam = 0
for atış in range(3):
    zar = random.randint(1, 6)
    print(atış + 1, ". atış:", zar)
    toplam = toplam + zar
print("Toplam puan:", toplam)
