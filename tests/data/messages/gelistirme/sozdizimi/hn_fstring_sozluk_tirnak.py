fiyatlar = {"elma": 18.5, "armut": 24.0}
kilo = float(input("Kaç kilo elma? "))
print(f"Elmanın kilosu: {fiyatlar['elma']} TL")
print(f"Armudun kilosu: {fiyatlar['armut']} TL")
print(f"Ödenecek: {fiyatlar["elma"] * kilo:.2f} TL")
