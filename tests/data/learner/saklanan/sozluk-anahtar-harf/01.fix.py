notlar = {"Ayşe": 85, "Burak": 72, "Ceren": 94}

print("Not listesi:")
for ad in notlar:
    print(ad, ":", notlar[ad])

# Ayşe'ye proje için 5 puan ekle
notlar["Ayşe"] = notlar["Ayşe"] + 5
print("Ayşe'nin yeni notu:", notlar["Ayşe"])

toplam = notlar["Ayşe"] + notlar["Burak"] + notlar["Ceren"]
print("Sınıf ortalaması:", round(toplam / 3, 2))
