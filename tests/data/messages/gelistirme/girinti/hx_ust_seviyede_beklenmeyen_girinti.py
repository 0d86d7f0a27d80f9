kenar = int(input("Karenin kenarı: "))
alan = kenar * kenar
 cevre = 4 * kenar
print("Alan:", alan)
print("Çevre:", cevre)
