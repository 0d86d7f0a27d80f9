notlar = [78, 92, 65, 88, 70]
toplam = 0
for i in range(len(notlar)):
    toplam = toplam + notlar[i]
ortalama = toplam / len(notlar)
print("Notların toplamı:", toplam)
print("Sınıf ortalaması:", ortalama)
if ortalama >= 70:
    print("Sınıf başarılı.")
else:
    print("Sınıf başarısız.")
