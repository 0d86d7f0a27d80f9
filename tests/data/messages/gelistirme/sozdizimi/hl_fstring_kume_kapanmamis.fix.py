ad = input("Ad: ")
ort = float(input("Ortalama: "))
durum = "geçti" if ort >= 50 else "kaldı"
print(f"Ad: {ad}, "
      f"Ortalama: {ort:.1f}, "
      f"Durum: {durum}")
