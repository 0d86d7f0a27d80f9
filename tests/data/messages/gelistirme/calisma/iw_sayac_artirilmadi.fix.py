toplam = 0
sayac = 0
n = int(input("Kaç öğrenci? "))
for i in range(n):
    puan = int(input(f"{i + 1}. öğrencinin puanı: "))
    toplam += puan
    sayac += 1
ortalama = toplam / sayac
print("Sınıf ortalaması:", ortalama)
