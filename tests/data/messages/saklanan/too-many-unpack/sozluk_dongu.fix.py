notlar = {"Ali": 70, "Ayşe": 90}
for ad, puan in notlar.items():
    print(ad, puan)
