fiyatlar = []
for i in range(3):
    fiyat = float(input(f"{i + 1}. ürünün fiyatı: "))
    fiyatlar.append(fiyat)
toplam = sum(fiyat)
print(f"Sepet toplamı: {toplam:.2f} TL")
