def hesapla(liste):
    toplam = sum(liste)
    ortalama = toplam / len(liste)
    return toplam, ortalama

sayilar = []
for i in range(3):
    sayilar.append(int(input("Sayı girin: ")))
t, o = hesapla(sayilar)
print("Toplam:", t)
print("Ortalama:", o)
