# Karne notu hesaplama
dersler = ["Matematik", "Türkçe", "Fen", "Tarih"]
notlar = {}
for ders in dersler:
    puan = int(input(ders + " notunuz: "))
    while puan < 0 or puan > 100:
        print("Not 0 ile 100 arasında olmalı!")
        puan = int(input(ders + " notunuz: "))
    notlar[ders] = puan

toplam = 0
for ders in notlar:
    toplam = toplam + notlar[ders]
ortalama = toplam / len(notlar)
print("Ortalamanız: " + str(round(ortalama, 2)))

if ortalama >= 85:
    print("Takdir belgesi aldınız!")
elif ortalama >= 70:
    print("Teşekkür belgesi aldınız!")
elif ortalama >= 50:
    print("Sınıfı geçtiniz.")
else:
    print("Sınıfta kaldınız.")

en_iyi = max(notlar, key=notlar.get)
en_kotu = min(notlar, key=notlar.get)
print("En iyi dersiniz: " + en_iyi)
print("En zayıf dersiniz: " + en_kotu)
for ders, puan in notlar.items():
    if puan < 50:
        print(ders + " dersinden kaldınız.")
