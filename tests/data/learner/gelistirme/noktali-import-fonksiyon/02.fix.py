from math import factorial

def kombinasyon(n, r):
    return factorial(n) // (factorial(r) * factorial(n - r))

print("10 kişiden 3 kişilik ekip:", kombinasyon(10, 3), "farklı şekilde seçilir.")
print("6 sorudan 2'si:", kombinasyon(6, 2), "farklı şekilde seçilir.")
for n in range(1, 6):
    print(n, "! =", factorial(n))
