notlar = {"Ali": 70, "Ayşe": 92, "Can": 55}
with open("sonuclar.txt", "w", encoding="utf-8") as f:
    for ad, puan in notlar.items():
        f.write(ad + ":" + str(puan) + "\n")
gecenler = 0
with open("sonuclar.txt", encoding="utf-8") as f:
    for satir in f:
        ad, puan = satir.strip().split(":")
        if int(puan) >= 60:
            gecenler += 1
            print(ad, "geçti")
print("Geçen sayısı:", gecenler)
