toplam = 0
en_iyi_ad = ""
en_iyi_not = -1
for i in range(3):
    ad, puan = input("Öğrenci adı ve notu: ").split()
    puan = int(puan)
    toplam += puan
    if puan > en_iyi_not:
        en_iyi_not = puan
        en_iyi_ad = ad

print("Sınıf ortalaması:", round(toplam / 3, 2))
print("En yüksek not:", en_iyi_ad, en_iyi_not)
