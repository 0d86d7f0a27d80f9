fiyat = float(input("Ekmek fiyatı: "))
adet = int(input("Kaç ekmek? "))
print(f"Ödenecek: {fiyat * adet} TL")
