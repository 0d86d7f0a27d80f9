# Karenin alanı ve çevresi
kenar = float(input("Karenin kenarı: "))
alan = kenar ** 2
print("Alan:", alan)
print("Çevre:", 4 * kenar)
