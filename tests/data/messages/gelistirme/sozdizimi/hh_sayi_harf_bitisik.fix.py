x = int(input("x değeri: "))
y = 3 * x + 5
print("y = 3x + 5 için sonuç:", y)
print("y'nin iki katı:", 2 * y)
print("x + y =", x + y)
