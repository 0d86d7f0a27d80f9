saniye = int(input("Saniye girin: "))
saat = saniye // 3600
dakika = (saniye % 3600 // 60
kalan = saniye % 60
print(saat, "saat", dakika, "dakika", kalan, "saniye")
