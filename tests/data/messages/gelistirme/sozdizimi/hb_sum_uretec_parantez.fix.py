fiyatlar = [12.5, 8.0, 30.25]
kargo = float(input("Kargo ücreti: "))
toplam = sum((f * 1.2 for f in fiyatlar), kargo)
print(f"Toplam: {toplam:.2f} TL")
