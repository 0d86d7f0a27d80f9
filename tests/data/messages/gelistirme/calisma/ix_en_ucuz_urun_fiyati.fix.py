adet = int(input("Kaç ürün gireceksiniz? "))
fiyatlar = []
for i in range(adet):
    fiyat = float(input(f"{i + 1}. ürünün fiyatı: "))
    fiyatlar.append(fiyat)
print("En ucuz ürün:", min(fiyatlar), "TL")
print("En pahalı ürün:", max(fiyatlar), "TL")
