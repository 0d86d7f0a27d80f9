uzun = int(input("Uzun kenar: "))
kisa = int(input("Kısa kenar: "))
cevre = 2(uzun + kisa)
print("Dikdörtgenin çevresi:", cevre)
