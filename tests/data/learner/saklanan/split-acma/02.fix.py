def dikdortgen_alani(en, boy):
    return en * boy


print("Dikdörtgenin enini ve boyunu virgülle ayırarak yazın (örnek: 3,5)")
en, boy = input("En,boy: ").split(",")
en = float(en)
boy = float(boy)

alan = dikdortgen_alani(en, boy)
cevre = 2 * (en + boy)
print("Alan:", alan)
print("Çevre:", cevre)
