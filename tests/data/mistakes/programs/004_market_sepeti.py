fiyatlar = {"elma": 12.5, "ekmek": 8, "süt": 25}
sepet = ["elma", "süt", "ekmek", "elma"]
toplam = 0
for urun in sepet:
    toplam += fiyatlar[urun]
print("Sepet tutarı: " + str(toplam) + " TL")
print("Ürün sayısı:", len(sepet))
