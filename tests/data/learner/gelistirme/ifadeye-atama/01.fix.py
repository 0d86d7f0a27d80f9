adet = 3
toplam = 0
for i in range(adet):
    sinav = int(input("Sınav notu: "))
    toplam = toplam + sinav

ortalama = toplam / adet
print("Ortalama:", ortalama)
if ortalama >= 50:
    print("Başarılı")
else:
    print("Başarısız")
