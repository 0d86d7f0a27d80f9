fiyatlar = {"çay": 15, "kahve": 40, "su": 10, "simit": 20}

print("Kantin fiyat listesi")
for urun in fiyatlar:
    print("-", urun, ":", fiyatlar[urun], "TL")

cay_adedi = 3
simit_adedi = 2
toplam = fiyatlar["cay"] * cay_adedi + fiyatlar["simit"] * simit_adedi
print(cay_adedi, "çay ve", simit_adedi, "simit:", toplam, "TL")
