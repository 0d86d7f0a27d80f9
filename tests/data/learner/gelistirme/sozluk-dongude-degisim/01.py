notlar = {"Ayşe": 85, "Mehmet": 42, "Zeynep": 91, "Can": 38, "Elif": 67}
print("Tüm öğrenciler:", len(notlar))
for ad in notlar:
    if notlar[ad] < 50:
        del notlar[ad]
print("Geçen öğrenciler:")
for ad in notlar:
    print(ad, notlar[ad])
print("Geçen öğrenci sayısı:", len(notlar))
