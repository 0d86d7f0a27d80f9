def rapor(ad, puanlar):
    toplam = sum(puanlar)
    return ad + " toplam " + str(toplam) + " puan aldı"

print(rapor("Zeynep", [40, 35, 20]))
