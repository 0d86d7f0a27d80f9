# Şehir nüfus bilgileri
sehirler = {
    "Ankara": 5_700_000,
    "İstanbul": 15_600_000,
    "İzmir": 4_400_000,
    "Bursa": 3_100_000,
}

toplam = 0
for sehir, nufus in sehirler.items():
    toplam += nufus
    print(f"{sehir:<10}: {nufus:>12,}")

print()
print("Şehir sayısı:", len(sehirler))
print("Toplam nüfus:", toplam)

en_kalabalik = max(sehirler, key=sehirler.get)
print("En kalabalık şehir:", en_kalabalik)

baskent = "Ankara"
oran = sehirler[baskent] / toplam * 100
print('Başkent'in toplam içindeki payı: %', round(oran, 1))
