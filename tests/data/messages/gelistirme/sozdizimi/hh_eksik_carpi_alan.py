uzun = float(input("Uzun kenar (m): "))
kisa = float(input("Kısa kenar (m): "))
alan = uzun kisa
cevre = 2 * (uzun + kisa)
print("Alan:", alan, "m²")
print("Çevre:", cevre, "m")
