adet = int(input("Kaç ürün gireceksiniz? "))
toplam = 0

for i in range(adet):
    fiyat = float(input("Ürün fiyatı: "))
    toplam = toplam + fiyat

kdv = toplam * 0.20
print("Ara toplam:", toplam, "TL")
print("KDV (%20):", round(kdv, 2), "TL")
print("Genel toplam:", round(toplam + kdv, 2), "TL")
