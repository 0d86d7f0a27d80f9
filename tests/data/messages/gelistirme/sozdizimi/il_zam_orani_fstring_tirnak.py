fiyatlar = {"eski": 0, "yeni": 0}
fiyatlar["eski"] = float(input("Eski fiyat: "))
fiyatlar["yeni"] = float(input("Yeni fiyat: "))
zam = (fiyatlar["yeni"] - fiyatlar["eski"]) / fiyatlar["eski"] * 100
print(f"Eski fiyat {fiyatlar["eski"]} TL idi.")
print(f"Zam oranı: %{zam:.1f}")
