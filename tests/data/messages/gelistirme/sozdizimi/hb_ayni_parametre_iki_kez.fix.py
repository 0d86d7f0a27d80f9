def toplama(sayı1, sayı2):
    return sayı1 + sayı2

x = int(input("x: "))
y = int(input("y: "))
print("Toplam:", toplama(x, y))
