# İsim uzunlukları
isimler = ["Ayşe", "Mehmet", "Zeynep", "Ali", "Çağla", "Oğuzhan"]

# her ismi harf sayısıyla eşleştir
uzunluklar = {ad, len(ad) for ad in isimler}

print("İsimler ve harf sayıları:")
for ad in isimler:
    print(" -", ad, ":", uzunluklar[ad])

en_uzun = max(uzunluklar, key=uzunluklar.get)
en_kisa = min(uzunluklar, key=uzunluklar.get)
print("En uzun isim:", en_uzun)
print("En kısa isim:", en_kisa)

ortalama = sum(uzunluklar.values()) / len(uzunluklar)
print("Ortalama uzunluk:", round(ortalama, 2))

uzun_isimler = [ad for ad, n in uzunluklar.items() if n > ortalama]
print("Ortalamadan uzun olanlar:", ", ".join(uzun_isimler))

# harf sayısına göre sıralı liste
print("Sıralı:", sorted(isimler, key=len))
