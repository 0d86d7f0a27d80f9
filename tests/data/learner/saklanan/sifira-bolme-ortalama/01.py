metin = input("Notları boşlukla ayırarak yazın: ")
notlar = []
for parca in metin.split():
    notlar.append(float(parca))

toplam = 0
for n in notlar:
    toplam += n

ortalama = toplam / len(notlar)
print("Not sayısı:", len(notlar))
print("Ortalama:", ortalama)
