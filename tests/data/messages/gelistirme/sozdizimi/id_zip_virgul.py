adlar = ["Ali", "Buse", "Cem"]
puanlar = [78, 92, 65]
en_iyi = ""
en_yuksek = 0
for ad, puan in zip(adlar puanlar):
    print(ad, "->", puan)
    if puan > en_yuksek:
        en_yuksek = puan
        en_iyi = ad
print("Birinci:", en_iyi)
