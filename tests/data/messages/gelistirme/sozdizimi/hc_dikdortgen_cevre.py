a = float(input("Kısa kenar: "))
b = float(input("Uzun kenar: "))
cevre = 2 * (a + b))
alan = a * b
print("Çevre:", cevre)
print("Alan:", alan)
