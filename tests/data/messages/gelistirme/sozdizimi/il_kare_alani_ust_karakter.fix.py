kenar = float(input("Karenin kenarı (cm): "))
alan = kenar ** 2
cevre = 4 * kenar
print("Karenin alanı:", alan, "cm²")
print("Karenin çevresi:", cevre, "cm")
