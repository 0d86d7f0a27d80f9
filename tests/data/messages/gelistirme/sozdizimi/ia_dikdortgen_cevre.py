uzun = int(input("Uzun kenar: "))
kisa = int(input("Kısa kenar: "))
cevre = 2 * (uzun + kisa
alan = uzun * kisa
print("Çevre:", cevre)
print("Alan:", alan)
