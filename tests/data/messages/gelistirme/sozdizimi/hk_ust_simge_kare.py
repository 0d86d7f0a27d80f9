# Karenin alanı ve çevresi
kenar = float(input("Karenin kenarı: "))
alan = kenar²
print("Alan:", alan)
print("Çevre:", 4 * kenar)
