print("Celsius - Fahrenheit")
for c in range(0, 101, 20):
f = c * 9 / 5 + 32
print(c, "°C =", f, "°F")
print("Tablo tamamlandı.")
