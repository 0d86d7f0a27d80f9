fiyat = float(input("Ürün fiyatı: "))
kargo = float(input("Ürün başı kargo: "))
adet = int(input("Adet: "))
# her ürüne kargo eklenir, sonra adetle çarpılır
toplam = ((fiyat + kargo
           * adet)
print("Ödenecek tutar:", toplam)
