not_ = int(input("Notunuz: "))
durum = "Geçti" if not_ >= 50 else "Kaldı"
print(f"Durum: {durum}")
