fiyatlar = ["25 TL", "40 TL", "15 TL"]
toplam = 0
for f in fiyatlar:
    toplam += int(f.replace(" TL", ""))
print("Sepet toplamı:", toplam, "TL")
