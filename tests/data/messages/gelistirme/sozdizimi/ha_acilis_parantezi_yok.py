kisa = float(input("Dikdörtgenin kısa kenarı: "))
uzun = float(input("Dikdörtgenin uzun kenarı: "))
cevre = 2 * kisa + uzun)
alan = kisa * uzun
print(f"Çevre: {cevre}, Alan: {alan}")
