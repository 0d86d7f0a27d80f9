def ters_cevir(metin):
    sonuc = ""
    for harf in metin:
        sonuc = harf + sonuc
    return sonuc


kelime = "kitap"
print(ters_cevir(kelime))
if ters_cevir("kabak") == "kabak":
    print("kabak bir palindromdur")
