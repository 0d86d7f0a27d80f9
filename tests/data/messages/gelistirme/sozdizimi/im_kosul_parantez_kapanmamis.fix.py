a = int(input("a: "))
b = int(input("b: "))
c = int(input("c: "))
if (a >= b) and (a >= c):
    en_buyuk = a
elif b >= a and b >= c:
    en_buyuk = b
else:
    en_buyuk = c
print("En büyük sayı:", en_buyuk)
