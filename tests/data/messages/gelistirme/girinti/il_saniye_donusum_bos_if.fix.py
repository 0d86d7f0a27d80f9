toplam_saniye = int(input("Saniye girin: "))
if toplam_saniye < 0:
    # negatifse uyar
    print("Negatif süre olmaz, pozitif alınıyor.")
    toplam_saniye = abs(toplam_saniye)
saat = toplam_saniye // 3600
dakika = (toplam_saniye % 3600) // 60
saniye = toplam_saniye % 60
print(saat, "saat", dakika, "dakika", saniye, "saniye")
