puanlar = {"Ayşe": 85, "Mehmet": 60, "Zeynep": 95, "Burak": 40}
print("Sınav puanları grafiği")
print("(her # 10 puan)")
for ad in puanlar:
    puan = puanlar[ad]
    çubuk = "#" * (puan // 10)
    print(ad, çubuk, puan)
en_iyi = max(puanlar.values())
print("En yüksek puan:", en_iyi)
