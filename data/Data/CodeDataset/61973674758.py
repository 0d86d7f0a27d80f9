# Sözlük ile küçük programlar
# Harf sayacı
metin = input("Bir cümle yazın: ").lower()
harf_sayilari = {}
for harf in metin:
    if harf == " ":
        continue
    if harf in harf_sayilari:
        harf_sayilari[harf] += 1
    else:
        harf_sayilari[harf] = 1
for harf, adet in harf_sayilari.items():
    print(harf, "->", adet)

# get ile saymak
kelimeler = ["elma", "armut", "elma", "muz", "armut", "elma"]
sayim = {}
for k in kelimeler:
    sayim[k] = sayim.get(k, 0) + 1
print(sayim)

# Türkçe İngilizce sözlük
sozluk = {"kedi": "cat", "köpek": "dog", "ev": "house", "kitap": "book"}
while True:
    kelime = input("Türkçe kelime (çıkış için q): ")
    if kelime == "q":
        break
    if kelime in sozluk:
        print("İngilizcesi:", sozluk[kelime])
    else:
        print("Bu kelime sözlükte yok.")
        yeni = input("İngilizcesini öğretir misiniz? ")
        if yeni != "":
            sozluk[kelime] = yeni
            print("Teşekkürler, kaydettim.")

# Ürün fiyatları
fiyatlar = {"ekmek": 10, "süt": 35, "yumurta": 60, "peynir": 150}
sepet = ["ekmek", "süt", "peynir"]
toplam_tutar = 0
for urun in sepet:
    toplam_tutar += fiyatlar[urun]
print("Sepet tutarı:", toplam_tutar, "TL")

# Zam yapmak
for urun in fiyatlar:
    fiyatlar[urun] = fiyatlar[urun] * 1.1
print(fiyatlar)

# Sözlükleri sıralamak
puanlar = {"Ali": 75, "Can": 92, "Ece": 88, "Deniz": 60}
for isim in sorted(puanlar):
    print(isim, puanlar[isim])
sirali = sorted(puanlar.items(), key=lambda x: x[1], reverse=True)
print("Sıralama:", sirali)
print("Birinci:", sirali[0][0])

# Öğrenci listesi sözlüklerle
ogrenciler = [
    {"ad": "Ali", "not": 70},
    {"ad": "Ayşe", "not": 85},
    {"ad": "Fatma", "not": 45},
]
for ogr in ogrenciler:
    if ogr["not"] >= 50:
        print(ogr["ad"], "geçti")
    else:
        print(ogr["ad"], "kaldı")

# Anahtarı bulunmayan için kontrol
stok = {"kalem": 20, "defter": 5}
istenen = "silgi"
if istenen in stok:
    print("Stokta", stok[istenen], "adet var.")
else:
    print(istenen, "stokta yok.")
