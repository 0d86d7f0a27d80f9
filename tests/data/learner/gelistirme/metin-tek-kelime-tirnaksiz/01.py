print(Merhaba)
print("Bu program bir dikdörtgenin alanını ve çevresini bulur.")

uzun_kenar = 8
kisa_kenar = 5

alan = uzun_kenar * kisa_kenar
cevre = 2 * (uzun_kenar + kisa_kenar)

print("Alan:", alan)
print("Çevre:", cevre)
