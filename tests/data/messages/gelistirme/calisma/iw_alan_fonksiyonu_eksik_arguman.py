def alan_hesapla(uzun, kisa):
    return uzun * kisa

uzun = int(input("Uzun kenar: "))
kisa = int(input("Kısa kenar: "))
alan = alan_hesapla(uzun)
print(f"Dikdörtgenin alanı: {alan}")
