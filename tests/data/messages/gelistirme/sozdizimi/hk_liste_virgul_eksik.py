# Not ortalaması
notlar = [70, 85 90, 45]
toplam = sum(notlar)
ortalama = toplam / len(notlar)
print("Ortalama:", ortalama)
