def sonuc_mesaji(puan):
    if puan >= 50:
        mesaj = Tebrikler sınavı geçtin
    else:
        mesaj = "Maalesef kaldın"
    return mesaj


öğrenciler = {"Ayşe": 85, "Burak": 42, "Cem": 67}
for ad in öğrenciler:
    puan = öğrenciler[ad]
    print(ad, "-", puan, "-", sonuc_mesaji(puan))
