# Elektrik faturası hesaplama
ad = input("Abone adı: ")
kwh = float(input("Aylık tüketim (kWh): "))

KADEME_SINIRI = 150
DUSUK_FIYAT = 2.05
YUKSEK_FIYAT = 3.10
VERGI_ORANI = 0.05

if kwh <= KADEME_SINIRI:
    enerji_bedeli = kwh * DUSUK_FIYAT
else:
    enerji_bedeli = KADEME_SINIRI * DUSUK_FIYAT + (kwh - KADEME_SINIRI) * YUKSEK_FIYAT

vergi = enerji_bedeli * VERGI_ORANI
toplam = enerji_bedeli + vergi

print("=" * 35)
print("Sayın", ad, "bu ayki tüketiminiz", kwh, "kWh,", "ödemeniz gereken tutar", round(toplam, 2), "TL.")
print("Enerji bedeli:", round(enerji_bedeli, 2))
print("Vergi:", round(vergi, 2))
if kwh > 300:
    print("Uyarı: Tüketiminiz ortalamanın çok üzerinde!")
print("=" * 35)
