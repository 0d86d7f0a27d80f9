# İki sayıyı topla
a = int(input("a: "))
b = int(input("b: "))
toplam = a + b
print("a + b =", toplam)
