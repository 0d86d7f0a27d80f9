ogrenciler = [("Ayşe", "Demir", 88), ("Mehmet", "Kaya", 72), ("Elif", "Şahin", 95)]
toplam = 0
for ad, puan in ogrenciler:
    print(ad, "puanı:", puan)
    toplam = toplam + puan
ortalama = toplam / len(ogrenciler)
print("Sınıf ortalaması:", round(ortalama, 2))
if ortalama > 80:
    print("Sınıf çok başarılı!")
