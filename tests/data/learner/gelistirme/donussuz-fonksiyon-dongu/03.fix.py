def gecenleri_bul(notlar, sinir):
    gecenler = []
    for ad in notlar:
        if notlar[ad] >= sinir:
            gecenler.append(ad)
    return gecenler


sinif_notlari = {"Recep": 45, "Sibel": 82, "Tarık": 60, "Ülkü": 39}
liste = gecenleri_bul(sinif_notlari, 50)
print("Sınavı geçenler:")
for ogrenci in liste:
    print("-", ogrenci)
