notlar = {"Ayla": 45, "Bora": 80, "Cenk": 30, "Dila": 95, "Eren": 60}
gecenler = 0
kalanlar = []
for ad in notlar:
    if notlar[ad] >= 50:
        gecenler += 1
    else:
        kalanlar.append(ad)
print("Geçen öğrenci sayısı:", gecenler)
print("Kalan öğrenciler:", kalanlar)
