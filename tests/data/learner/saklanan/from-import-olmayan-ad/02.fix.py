from random import randint, seed

seed(5)
zar_toplami = 0
print("Zar 5 kez atılıyor...")
for i in range(5):
    zar = randint(1, 6)
    print(i + 1, ". atış:", zar)
    zar_toplami += zar
print("Toplam:", zar_toplami)
