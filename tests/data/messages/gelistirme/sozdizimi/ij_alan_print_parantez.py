def dikdortgen_alani(uzun, kisa):
    return uzun * kisa

a = int(input("Uzun kenar: "))
b = int(input("Kısa kenar: "))
alan = dikdortgen_alani(a, b)
print("Alan:", alan
print("Çevre:", 2 * (a + b))
