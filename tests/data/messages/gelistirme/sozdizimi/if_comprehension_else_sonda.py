notlar = {"Ali": 45, "Ayşe": 78, "Can": 30, "Deniz": 90}
baraj = int(input("Baraj puanı: "))
sonuc = {ad: puan for ad, puan in notlar.items() if puan >= baraj else 0}
for ad, puan in sonuc.items():
    print(ad, puan)
