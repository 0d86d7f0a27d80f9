def kare(x):
    print(x * x)

a = int(input("a: "))
b = int(input("b: "))
sonuc = kare(a) + kare(b)
print("Kareler toplamı:", sonuc)
