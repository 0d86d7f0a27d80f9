notlar = [78, 92, 65, 88]
toplam = sum(notlar)
adet = len(notlar)
ortalama = toplam ÷ adet
print("Sınıf ortalaması:", ortalama)
