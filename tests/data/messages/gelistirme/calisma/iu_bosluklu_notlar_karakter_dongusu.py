satir = input("Notları aralarında boşluk bırakarak girin: ")
notlar = []
for parca in satir:
    notlar.append(float(parca))
ortalama = sum(notlar) / len(notlar)
print("Not ortalaması:", ortalama)
