def durum(puan):
    if puan >= 50:
        sonuc = "Geçti"
    else:
        sonuc = "Kaldı"
    return sonuc


notlar = {"Hakan": 45, "İrem": 78, "Oya": 50}
for ad in notlar:
    print(ad, notlar[ad], durum(notlar[ad]))
