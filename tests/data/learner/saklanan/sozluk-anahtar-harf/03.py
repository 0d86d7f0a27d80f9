notlar = {"Ali": [80, 75], "Zeynep": [95, 90], "Mehmet": [60, 70]}

ad = input("Öğrenci adı: ").lower()
ogrenci_notlari = notlar[ad]
ortalama = sum(ogrenci_notlari) / len(ogrenci_notlari)
print(ad, "adlı öğrencinin notları:", ogrenci_notlari)
print("Ortalama:", ortalama)
if ortalama >= 85:
    print("Takdir belgesi alıyor!")
