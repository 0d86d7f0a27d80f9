satislar = {"Ahmet": 120, "Burcu": 340, "Cem": 90, "Derya": 210}
n = int(input("Kaç kişi listelensin? "))
sirali = sorted(satislar.items(), key=lambda x: x[1] reverse=True)
for ad, tutar in sirali[:n]:
    print(ad, tutar)
