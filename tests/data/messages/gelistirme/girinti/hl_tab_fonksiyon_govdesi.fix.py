def ozet(liste):
    toplam = sum(liste)
    ortalama = toplam / len(liste)
    return (toplam,
            ortalama)

sayilar = [int(input("Sayı: ")) for _ in range(3)]
t, o = ozet(sayilar)
print("Toplam:", t,
      "Ortalama:", o)
