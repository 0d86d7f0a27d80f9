fiyat = "12.5"
print(f"Fiyat: {fiyat:.2f} TL")
