# Fiyatı virgülle yazdık
fiyat = "3,75"
toplam = float(fiyat) * 2
print(toplam)
