metin = input("Notları boşlukla ayırarak yazın: ")
notlar = []
for parca in metin.split():
    notlar.append(float(parca))

toplam = 0
for n in notlar:
    toplam += n

if len(notlar) > 0:
    ortalama = toplam / len(notlar)
else:
    ortalama = 0
print("Not sayısı:", len(notlar))
print("Ortalama:", ortalama)
