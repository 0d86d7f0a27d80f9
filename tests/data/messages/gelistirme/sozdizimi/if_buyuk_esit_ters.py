notlar = {"Ali": 50, "Ayşe": 49, "Can": 75}
ad = input("Ad: ")
puan = notlar.get(ad, int(input("Kayıt yok, notu girin: ")) if ad not in notlar else 0)
if puan => 50:
    print(ad, "geçti")
else:
    print(ad, "kaldı")
