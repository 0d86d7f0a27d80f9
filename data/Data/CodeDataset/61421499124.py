# Demetler (tuple)
renkler = ("kırmızı", "yeşil", "mavi")
print(renkler[0])
print(len(renkler))
for renk in renkler:
    print(renk)
koordinat = (3, 5)
x, y = koordinat
print("x:", x, "y:", y)
print(renkler.index("mavi"))
print(renkler.count("yeşil"))

# Demeti listeye çevirmek
renk_listesi = list(renkler)
renk_listesi.append("sarı")
renkler = tuple(renk_listesi)
print(renkler)

# Fonksiyondan demet döndürmek
def en_kucuk_en_buyuk(sayilar):
    return min(sayilar), max(sayilar)

kucuk, buyuk = en_kucuk_en_buyuk([4, 8, 1, 9])
print(kucuk, buyuk)

# Değişkenlerin yerini değiştirmek
a = 5
b = 10
a, b = b, a
print("a:", a, "b:", b)

# Kümeler (set)
sinif_a = {"Ali", "Veli", "Ayşe", "Fatma"}
sinif_b = {"Ayşe", "Mehmet", "Fatma", "Can"}
print("Birleşim:", sinif_a | sinif_b)
print("Kesişim:", sinif_a & sinif_b)
print("Fark:", sinif_a - sinif_b)
print("Simetrik fark:", sinif_a ^ sinif_b)
print(sinif_a.union(sinif_b))
print(sinif_a.intersection(sinif_b))

# Kümeye ekleme ve silme
harfler = set()
harfler.add("a")
harfler.add("b")
harfler.add("a")
print(harfler)
harfler.discard("b")
print(harfler)

# Tekrarsız elemanlar
kelimeler = "bir iki üç bir iki dört".split()
farkli = set(kelimeler)
print("Farklı kelime sayısı:", len(farkli))

# Kümede arama
if "Ali" in sinif_a:
    print("Ali A sınıfında.")

# Ortak harfler
kelime1 = set("elma")
kelime2 = set("armut")
print("Ortak harfler:", kelime1 & kelime2)

# Sözlüğün anahtarı olarak demet
mesafeler = {("İstanbul", "Ankara"): 450, ("Ankara", "İzmir"): 580}
print(mesafeler[("İstanbul", "Ankara")])
for (baslangic, bitis), km in mesafeler.items():
    print(baslangic, "-", bitis, ":", km, "km")
