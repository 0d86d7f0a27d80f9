urunler = ["Süt", "Ekmek", "Peynir"]
fiyatlar = [32.5, 10, 145.75]
for i in range(3):
print(urunler[i] + ": " + str(fiyatlar[i]) + " TL")
print("Toplam:", sum(fiyatlar), "TL")
