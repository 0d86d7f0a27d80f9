notlar = [55, 70, 88, 93, 61]
toplam = 0
for n in notlar:
    toplam = toplam + n
ortalama = toplam / len(notlar)
print("Notların toplamı:", toplam)
print("Ortalama:", ortalama)
if ortalama >= 60:
    print("Sınıf başarılı.")
