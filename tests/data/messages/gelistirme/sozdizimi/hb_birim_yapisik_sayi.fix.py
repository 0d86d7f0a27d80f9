sepet = 2.5
fiyat = float(input("Elmanın kilo fiyatı: "))
print(f"{sepet} kg elma {sepet * fiyat} TL tutar.")
