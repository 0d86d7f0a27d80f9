etiketler = ["15 TL", "40 TL", "7 TL", "23 TL"]
toplam = 0
for etiket in etiketler:
    toplam = toplam + int(etiket)
print("Sepetteki ürün sayısı:", len(etiketler))
print("Sepet toplamı:", toplam, "TL")
if toplam >= 80:
    print("80 TL üzeri alışverişte kargo bedava.")
