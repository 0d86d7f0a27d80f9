toplam = 0
for i in range(3):
    fiyat = float(input(str(i + 1) + ". ürün fiyatı: "))
    if fiyat > 100:
        print("Pahalı ürün:", fiyat, "TL")
    else:
        print("Uygun ürün:", fiyat, "TL")
  toplam = toplam + fiyat
print("Sepet toplamı:", toplam, "TL")
