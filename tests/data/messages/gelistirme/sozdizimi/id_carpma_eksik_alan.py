# Dikdörtgenin alanını ve çevresini bulan program
uzun = int(input("Uzun kenar: "))
kisa = int(input("Kısa kenar: "))
alan = uzun kisa
cevre = 2 * (uzun + kisa)
print("Alan:", alan)
print("Çevre:", cevre)
