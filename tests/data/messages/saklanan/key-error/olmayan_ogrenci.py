notlar = {"Ali": 70, "Ayşe": 90}
ad = input("Öğrenci adı: ")
print(ad, "notu:", notlar[ad])
