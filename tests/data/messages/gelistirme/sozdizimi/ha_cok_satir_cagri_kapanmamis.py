notlar = [55, 80, 95, 70]
ortalama = sum(notlar) / len(notlar)
en_yuksek = max(notlar)
print("Sınav sonuçları:",
      "ortalama =", ortalama,
      "en yüksek =", en_yuksek
en_dusuk = min(notlar)
print("En düşük not:", en_dusuk)
