metin = input("Günlük adım sayılarını boşlukla yazın: ")
adimlar = []
for parca in metin.split():
    adimlar.append(int(parca))

artis_sayisi = 0
for i in range(len(adimlar) - 1):
    sonraki = adimlar[i + 1]
    if sonraki > adimlar[i]:
        artis_sayisi += 1

print("Gün sayısı:", len(adimlar))
print("Bir önceki güne göre artış olan gün sayısı:", artis_sayisi)
