def alan_hesapla(kisa, uzun):
alan = kisa * uzun
return alan

a = int(input("Kısa kenar: "))
b = int(input("Uzun kenar: "))
print("Dikdörtgenin alanı:", alan_hesapla(a, b))
