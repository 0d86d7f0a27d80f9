a = int(input("a: "))
b = int(input("b: "))
toplam = a + b
print("Toplam:", toplam)
