# Listelerle hazır fonksiyonlar
sayilar = [3, 8, 1, 6, 10, 5, 7]

# map ile her elemana işlem
iki_kati = list(map(lambda x: x * 2, sayilar))
print(iki_kati)
metinler = list(map(str, sayilar))
print(metinler)
print(", ".join(metinler))

# filter ile süzmek
buyukler = list(filter(lambda x: x > 5, sayilar))
print(buyukler)

# sorted ile anahtara göre
isimler = ["Zeynep", "Ali", "Mustafa", "Ece"]
print(sorted(isimler))
print(sorted(isimler, key=len))
print(sorted(isimler, key=len, reverse=True))

# any ve all
print(any(x > 9 for x in sayilar))
print(all(x > 0 for x in sayilar))

# enumerate ve zip
for i, isim in enumerate(isimler):
    print(i, isim)
puanlar = [88, 72, 95, 60]
for isim, puan in zip(isimler, puanlar):
    print(f"{isim}: {puan}")
eslesme = dict(zip(isimler, puanlar))
print(eslesme)

# Girilen sayıları listeye çevirmek
giris = input("Sayıları virgülle ayırarak girin: ")
parcalar = giris.split(",")
sayi_listesi = []
for p in parcalar:
    p = p.strip()
    if p.lstrip("-").isdigit():
        sayi_listesi.append(int(p))
print("Sayılar:", sayi_listesi)
print("Toplam:", sum(sayi_listesi))

# Tek satırda dönüştürmek
sayi_listesi = [int(s) for s in "4 9 2 7".split()]
print(sayi_listesi)

# İç içe listeyi düzleştirmek
ic_ice = [[1, 2], [3, 4], [5, 6]]
duz = []
for alt in ic_ice:
    for eleman in alt:
        duz.append(eleman)
print(duz)

# Listeyi kopyalamak
asil = [1, 2, 3]
kopya = asil.copy()
kopya.append(4)
print("Asıl:", asil, "Kopya:", kopya)

# Liste içinde liste araması
ogrenciler = [["Ali", 80], ["Can", 55], ["Ece", 92]]
for ad, notu in ogrenciler:
    if notu >= 60:
        print(ad, "başarılı")
en_yuksek = max(ogrenciler, key=lambda o: o[1])
print("En yüksek not:", en_yuksek[0], en_yuksek[1])
