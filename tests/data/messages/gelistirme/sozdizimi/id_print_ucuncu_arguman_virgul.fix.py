urunler = [25, 40, 15]
toplam = 0
for u in urunler:
    toplam = toplam + u
print("Sepet toplamı:", toplam, "TL")
if toplam > 50:
    print("Kargo bedava!")
