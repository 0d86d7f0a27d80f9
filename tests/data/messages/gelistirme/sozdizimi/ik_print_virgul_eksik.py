fiyatlar = []
for i in range(3):
    fiyatlar.append(float(input("Ürün fiyatı: ")))
print("En ucuz:" min(fiyatlar))
print("En pahalı:", max(fiyatlar))
print("Toplam tutar:", sum(fiyatlar))
