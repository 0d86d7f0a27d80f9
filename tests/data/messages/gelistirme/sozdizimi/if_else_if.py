tablo = {"Ali": 85, "Ayşe": 92, "Can": 40}
ad = input("Ad: ")
if ad not in tablo:
    print("Kayıt yok")
else if tablo[ad] >= 50:
    print(ad, "geçti")
else:
    print(ad, "kaldı")
