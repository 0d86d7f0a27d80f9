uzun_kenar = float(input("Uzun kenar: "))
kisa_kenar = float(input("Kısa kenar: "))
alan = (uzun_kenar
        * kisa_kenar)
cevre = 2 * (uzun_kenar + kisa_kenar)
print("Alan:", alan)
print("Çevre:", cevre)
