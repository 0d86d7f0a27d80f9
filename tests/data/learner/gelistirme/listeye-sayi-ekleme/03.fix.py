fiyatlar = [129.90, 45.50, 80.00]
print("Sepetinizde", len(fiyatlar), "ürün var.")
sehir = input("Teslimat şehri: ")
if sehir == "İstanbul":
    kargo = 0
else:
    kargo = 25
toplam = sum(fiyatlar) + kargo
print("Kargo:", kargo, "TL")
print("Ödenecek tutar:", toplam, "TL")
