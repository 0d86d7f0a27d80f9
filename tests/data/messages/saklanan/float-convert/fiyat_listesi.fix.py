fiyatlar = ["12.50", "7.25", "3.00"]
toplam = 0
for f in fiyatlar:
    toplam += float(f)
print("Toplam tutar:", toplam)
