kayıtlı = ["Ayşe", "Burak", "Cem", "Deniz", "Ece"]
ayrılanlar = ["Burak", "Fatma", "Deniz"]
for ad in ayrılanlar:
    kayıtlı.remove(ad)
    print(ad, "listeden çıkarıldı.")
print("Kalan öğrenciler:")
for ad in kayıtlı:
    print("-", ad)
print("Toplam:", len(kayıtlı), "öğrenci")
