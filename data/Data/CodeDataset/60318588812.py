# Sayı listesi istatistikleri
sayilar = []
adet = int(input("Kaç sayı gireceksiniz? "))
for i in range(adet):
    sayi = float(input(f"{i + 1}. sayı: "))
    sayilar.append(sayi)

if len(sayilar) == 0:
    print("Hiç sayı girilmedi.")
else:
    toplam = sum(sayilar)
    ortalama = toplam / len(sayilar)
    print("Toplam:", toplam)
    print("Ortalama:", round(ortalama, 2))

    # Medyan
    sirali = sorted(sayilar)
    orta = len(sirali) // 2
    if len(sirali) % 2 == 1:
        medyan = sirali[orta]
    else:
        medyan = (sirali[orta - 1] + sirali[orta]) / 2
    print("Medyan:", medyan)

    # Tepe değer
    tekrar = {}
    for s in sayilar:
        tekrar[s] = tekrar.get(s, 0) + 1
    en_cok = max(tekrar.values())
    tepe_degerler = [s for s, a in tekrar.items() if a == en_cok]
    print("Tepe değer:", tepe_degerler)

    # Açıklık
    print("Açıklık:", max(sayilar) - min(sayilar))

    # Standart sapma
    kareler_toplami = 0
    for s in sayilar:
        kareler_toplami += (s - ortalama) ** 2
    sapma = (kareler_toplami / len(sayilar)) ** 0.5
    print("Standart sapma:", round(sapma, 3))

    # Ortalamanın üstündekiler
    ustundekiler = []
    for s in sayilar:
        if s > ortalama:
            ustundekiler.append(s)
    print("Ortalamanın üstündekiler:", ustundekiler)

# statistics modülü ile
import statistics
veri = [3, 7, 7, 2, 9, 4]
print(statistics.mean(veri))
print(statistics.median(veri))
print(statistics.mode(veri))

# Sıcaklık verileri
gunler = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma"]
sicakliklar = [18, 21, 17, 24, 22]
en_sicak = max(sicakliklar)
en_sicak_gun = gunler[sicakliklar.index(en_sicak)]
print("En sıcak gün:", en_sicak_gun, en_sicak, "derece")
for gun, derece in zip(gunler, sicakliklar):
    print(gun.ljust(10), "#" * derece)
