# Not girişi doğrulama
notlar = []
hatali_giris = 0

while len(notlar) < 3:
    puan = int(input(f"{len(notlar) + 1}. notu girin: "))
    if puan >= 0 and <= 100:
        notlar.append(puan)
    else:
        hatali_giris += 1
        print("Not 0 ile 100 arasında olmalı!")

ortalama = sum(notlar) / len(notlar)
print("Girilen notlar:", notlar)
print("Hatalı giriş sayısı:", hatali_giris)
print("Ortalama:", round(ortalama, 2))

if ortalama >= 50:
    print("Sonuç: Geçti")
else:
    print("Sonuç: Kaldı")

en_dusuk = min(notlar)
print("En düşük not:", en_dusuk, "- ortalamaya farkı:", round(ortalama - en_dusuk, 2))
