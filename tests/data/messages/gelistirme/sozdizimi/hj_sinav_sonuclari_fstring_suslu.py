# Sınav sonuçları analizi
sonuclar = {
    "Ahmet": [70, 80, 65],
    "Selin": [95, 88, 92],
    "Can": [40, 55, 48],
    "Derya": [60, 72, 81],
}

def ortalama_al(notlar):
    return sum(notlar) / len(notlar)

print("Öğrenci ortalamaları")
print("-" * 28)
sinif_toplami = 0
for ogrenci, notlar in sonuclar.items():
    ortalama = ortalama_al(notlar)
    sinif_toplami += ortalama
    durum = "GEÇTİ" if ortalama >= 60 else "KALDI"
    print(f"{ogrenci:<8} {ortalama:.2f} puan  {durum}")

sinif_ort = sinif_toplami / len(sonuclar)
print("-" * 28)
print(f"Sınıf ortalaması: {sinif_ort:.2f puan")
birinci = max(sonuclar, key=lambda ad: ortalama_al(sonuclar[ad]))
print("Sınıf birincisi:", birinci)
