def hipotenus(a, b):
    return (a ** 2 + b ** 2) ** 0.5

a = float(input("a kenarı: "))
b = float(input("b kenarı: "))
print("Hipotenüs:", hipotenus(a, b))
