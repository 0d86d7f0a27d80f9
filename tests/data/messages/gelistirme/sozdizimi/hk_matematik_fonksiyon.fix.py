# Fonksiyon değeri hesaplama
def f(x):
    return 2 * x + 1
x = int(input("x değeri: "))
print("f(x) =", f(x))
print("f(x + 1) =", f(x + 1))
