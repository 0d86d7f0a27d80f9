adet = int(input("Kaç not gireceksiniz? "))
notlar = []
for i in range(adet):
    puan = int(input("Not: "))
    notlar.append(puan)

en_yüksek = max(notlar)
en_düşük = min(notlar)
print("En yüksek not:", en_yüksek)
print("En düşük not:", en_düşük)
print("Ortalama:", sum(notlar) / adet)
