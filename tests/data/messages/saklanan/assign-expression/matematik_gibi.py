a = int(input("a: "))
b = int(input("b: "))
a + b = toplam
print("Toplam:", toplam)
