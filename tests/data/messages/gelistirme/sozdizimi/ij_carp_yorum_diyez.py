def carp(a, b):
    Bu fonksiyon iki sayıyı çarpar
    return a * b

def kare_al(x):
    return carp(x, x)

s = int(input("Sayı: "))
print("Kare:", kare_al(s))
print("İki katı:", carp(s, 2))
