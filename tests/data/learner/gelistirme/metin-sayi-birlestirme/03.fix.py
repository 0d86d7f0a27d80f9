def karne_satiri(ad, puanlar):
    toplam = 0
    for p in puanlar:
        toplam += p
    mesaj = ad + " toplam " + str(toplam) + " puan aldı."
    return mesaj


yarisma = {"Nazlı": [8, 9, 7], "Okan": [6, 5, 9], "Pelin": [10, 9, 10]}
for ad in yarisma:
    print(karne_satiri(ad, yarisma[ad]))
