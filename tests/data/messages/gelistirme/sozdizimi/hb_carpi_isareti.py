kenar = float(input("Karenin kenarı: "))
alan = kenar × kenar
print(f"Karenin alanı: {alan}")
