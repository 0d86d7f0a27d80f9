import statistics


def rapor(notlar):
    ortalama = statistics.average(notlar)
    orta_deger = statistics.median(notlar)
    print("Ortalama:", ortalama)
    print("Ortanca:", orta_deger)


metin = input("Notları boşlukla ayırarak girin: ")
notlar = []
for parca in metin.split():
    notlar.append(int(parca))
rapor(notlar)
