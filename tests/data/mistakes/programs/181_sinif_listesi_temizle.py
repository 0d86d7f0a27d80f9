notlar = {"Ali": 45, "Berk": 78, "Cem": 30, "Deniz": 88}
for ad in list(notlar):
    if notlar[ad] < 50:
        del notlar[ad]
print("Kalanlar:", notlar)
eklenecek = {"Ece": 91}
for ad in list(eklenecek):
    notlar[ad] = eklenecek[ad]
print("Sınıf mevcudu:", len(notlar))
