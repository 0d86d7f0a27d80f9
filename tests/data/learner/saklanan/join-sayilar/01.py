# Sınav notlarını yazdır
notlar = [85, 92, 78, 64, 90]

toplam = 0
for n in notlar:
    toplam = toplam + n

ortalama = toplam / len(notlar)
print("Öğrenci sayısı:", len(notlar))
print("Notlar:", ", ".join(notlar))
print("Ortalama:", ortalama)
