print(Hoş geldiniz sevgili öğrenciler)
print("Bu program sınav notlarınızın ortalamasını hesaplar.")

notlar = [78, 92, 65, 88]
toplam = 0
for n in notlar:
    toplam = toplam + n

ortalama = toplam / len(notlar)
print("Notlarınız:", notlar)
print("Ortalamanız:", ortalama)
if ortalama >= 60:
    print("Dersi geçtiniz.")
else:
    print("Dersten kaldınız.")
