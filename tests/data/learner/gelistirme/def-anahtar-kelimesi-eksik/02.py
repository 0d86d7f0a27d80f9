adet = int(input("Kaç not gireceksiniz? "))
notlar = []
for i in range(adet):
    n = int(input("Not: "))
    notlar.append(n)


ortalama_hesapla(notlar):
    toplam = 0
    for n in notlar:
        toplam += n
    return toplam / len(notlar)


ort = ortalama_hesapla(notlar)
print("Ortalama:", ort)
if ort >= 50:
    print("Geçti")
else:
    print("Kaldı")
