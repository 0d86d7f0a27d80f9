# Celsius - Fahrenheit dönüşüm tablosu

def fahrenheit_yap(c):
    return c * 9 / 5 + 32

def kelvin_yap(c):
    return c + 273.15

baslangic = -10
bitis = 40
adim = 10

print("Sıcaklık Tablosu")
print("=" * 32)
print(f"{'Celsius':>8} {'Fahrenheit':>11} {'Kelvin':>9}")
print("-" * 32)

for c in range(baslangic, bitis + 1, adim):
    f = fahrenheit_yap(c)
    k = kelvin_yap(c)
    print(f"{c:>8} {f:>11.1f} {k:>9.2f}")

print("-" * 32)
sicak_degerler = [c for c in range(baslangic, bitis + 1, adim) if fahrenheit_yap(c) > 80]
print("80°F üzerindeki değerler:", sicak_degerler)
