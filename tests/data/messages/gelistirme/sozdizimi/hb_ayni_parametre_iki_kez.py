def toplama(sayı, sayı):
    return sayı + sayı

x = int(input("x: "))
y = int(input("y: "))
print("Toplam:", toplama(x, y))
