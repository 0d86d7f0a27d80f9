# Fonksiyon değeri hesaplama
f(x) = 2 * x + 1
x = int(input("x değeri: "))
print("f(x) =", f(x))
print("f(x + 1) =", f(x + 1))
