sinif = ["Ahmet", "Berna", "Cihan", "Dilek", "Ece"]

print("Yoklama listesi")
sira = 1
for ogrenci in sinif:
    print(sira + ". öğrenci: " + ogrenci)
    sira = sira + 1

print("Toplam öğrenci: " + str(len(sinif)))
