ogrenciler = ["Ayşe", "Burak", "Ceyda"]
notlar = [88, 74, 91]
for i in range(len(ogrenciler)):
    ad = ogrenciler[i]
    puan = notlar[i]
    print("{} adlı öğrencinin notu: {}".format(ad))
print("Öğrenci sayısı: {}".format(len(ogrenciler)))
print("En yüksek not: {}".format(max(notlar)))
