notlar = [70, 85, 90, 65, 80]
toplam = 0
for n in notlar:
    toplam = toplam + n
print("Notların toplamı:", toplam)
ortalama = sum(notlar) / len(notlar)
print("Ortalama:", ortalama)
if ortalama >= 75:
    print("Sınıf hedefe ulaştı.")
