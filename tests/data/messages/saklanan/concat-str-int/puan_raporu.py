def rapor(ad, puanlar):
    toplam = sum(puanlar)
    return ad + " toplam " + toplam + " puan aldı"

print(rapor("Zeynep", [40, 35, 20]))
