ürün = input("Ürün adı: ")
fiyat = float(input("Fiyatı: "))
print(f"{ürün} ürününün fiyatı {fiyat:.2f} TL")
