a = 0
b = 1
dizi = []
while len(dizi) < 10:
    dizi.append(a)
    a, b = b, a + b
print("Fibonacci:", dizi)
print("Toplam:", sum(dizi))
