adet = int(input("Kaç ürün aldınız? "))
fiyatlar = []
for i in range(adet):
    fiyat = input(str(i + 1) + ". ürünün fiyatı: ")
    fiyatlar.append(fiyat)

toplam = sum(fiyatlar)
print("Toplam tutar:", toplam, "TL")
if toplam > 100:
    print("Kargo ücretsiz!")
else:
    print("Kargo ücreti: 15 TL")
