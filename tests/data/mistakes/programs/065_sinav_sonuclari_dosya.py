sonuclar = {"Ali": 78, "Berk": 45, "Cem": 92}
with open("sonuclar.txt", "w", encoding="utf-8") as f:
    for ad, puan in sonuclar.items():
        f.write(ad + "," + str(puan) + "\n")
gecenler = 0
with open("sonuclar.txt", encoding="utf-8") as f:
    for satir in f:
        ad, puan = satir.strip().split(",")
        if int(puan) >= 50:
            gecenler += 1
print("Geçen öğrenci sayısı:", gecenler)
