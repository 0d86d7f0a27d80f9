veriler = ["sıcaklık", "21.5", "23.0", "19.8"]
toplam = 0
for deger in veriler[1:]:
    toplam += float(deger)
print("Ortalama sıcaklık:", toplam / (len(veriler) - 1))
