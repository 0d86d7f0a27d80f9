kelimeler = ["elma", "armut", "kiraz"]
for k in kelimeler:
    uzunluk = len(k)
    print(k, uzunluk)
print("Kelime sayısı:", len(kelimeler))
