vize = float(input("Vize notu: "))
final = float(input("Final notu: "))
ortalama = (vize * 0.4 + final * 0.6)
print(f"Ortalamanız: {ortalama:.1f}")
