not_ = int(input("Notunuz: "))
durum = "Geçti" if not_ >= 50
print(f"Durum: {durum}")
