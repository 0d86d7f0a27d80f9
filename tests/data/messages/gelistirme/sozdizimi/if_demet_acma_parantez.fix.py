notlar = {"Ali": (40, 70), "Ayşe": (85, 95), "Can": (30, 45)}
agirlik = int(input("Final yüzdesi: ")) / 100
for ad, (vize, final) in notlar.items():
    ort = vize * (1 - agirlik) + final * agirlik
    print(ad, round(ort, 1))
