# Listeler
meyveler = ["elma", "armut", "muz", "çilek"]
print(meyveler)
print(meyveler[0])
print(meyveler[-1])
print(len(meyveler))

# Eleman eklemek
meyveler.append("kiraz")
meyveler.insert(1, "portakal")
print(meyveler)

# Eleman silmek
meyveler.remove("muz")
silinen = meyveler.pop()
print("Silinen:", silinen)
del meyveler[0]
print(meyveler)

# Listede arama
if "çilek" in meyveler:
    print("Çilek listede var.")
print(meyveler.index("armut"))
print(meyveler.count("armut"))

# Sıralama
sayilar = [5, 2, 9, 1, 7, 3]
sayilar.sort()
print(sayilar)
sayilar.sort(reverse=True)
print(sayilar)
sirali = sorted(sayilar)
print(sirali)
sayilar.reverse()
print(sayilar)

# Toplam, en büyük, en küçük
print("Toplam:", sum(sayilar))
print("En büyük:", max(sayilar))
print("En küçük:", min(sayilar))
print("Ortalama:", sum(sayilar) / len(sayilar))

# Liste dilimleme
print(sayilar[1:4])
print(sayilar[:3])
print(sayilar[3:])
print(sayilar[::2])

# Döngü ile liste
for meyve in meyveler:
    print("Meyve:", meyve)

for sira, meyve in enumerate(meyveler):
    print(sira + 1, meyve)

# Listeyi genişletmek
sebzeler = ["domates", "biber"]
sebzeler.extend(["patlıcan", "kabak"])
print(sebzeler)
hepsi = meyveler + sebzeler
print(hepsi)

# Boş liste ve doldurma
kareler = []
for i in range(1, 11):
    kareler.append(i * i)
print(kareler)

# Liste üreteci
ciftler = [x for x in range(20) if x % 2 == 0]
print(ciftler)
buyuk_harfli = [m.upper() for m in meyveler]
print(buyuk_harfli)

# Listeyi temizlemek
gecici = [1, 2, 3]
gecici.clear()
print(gecici)

# İç içe liste
matris = [[1, 2, 3], [4, 5, 6], [7, 8, 9]]
print(matris[1][2])
for satir in matris:
    print(satir)
