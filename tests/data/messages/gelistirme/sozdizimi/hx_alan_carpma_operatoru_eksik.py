uzun_kenar = int(input("Uzun kenar: "))
kisa_kenar = int(input("Kısa kenar: "))
cevre = 2 * (uzun_kenar + kisa_kenar)
alan = uzun_kenar kisa_kenar
print("Çevre:", cevre)
print("Alan:", alan)
