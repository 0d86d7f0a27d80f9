# Sözlükler
ogrenci = {"ad": "Elif", "soyad": "Kara", "yas": 16, "sinif": "10-A"}
print(ogrenci)
print(ogrenci["ad"])
print(ogrenci.get("yas"))
print(ogrenci.get("okul", "Bilinmiyor"))

# Değer değiştirmek ve eklemek
ogrenci["yas"] = 17
ogrenci["okul"] = "Atatürk Lisesi"
print(ogrenci)

# Silmek
del ogrenci["sinif"]
okul = ogrenci.pop("okul")
print("Silinen okul:", okul)
print(ogrenci)

# Anahtarlar ve değerler
print(ogrenci.keys())
print(ogrenci.values())
print(ogrenci.items())

for anahtar in ogrenci:
    print(anahtar, ":", ogrenci[anahtar])

for anahtar, deger in ogrenci.items():
    print(f"{anahtar} = {deger}")

# Anahtar var mı?
if "ad" in ogrenci:
    print("Ad bilgisi var.")
if "telefon" not in ogrenci:
    print("Telefon bilgisi yok.")

# Telefon rehberi
rehber = {}
rehber["Ali"] = "0555 111 22 33"
rehber["Ayşe"] = "0532 444 55 66"
rehber["Mehmet"] = "0544 777 88 99"
aranan = input("Kimin numarası? ")
if aranan in rehber:
    print(aranan, ":", rehber[aranan])
else:
    print("Kişi bulunamadı.")

# Sözlük uzunluğu
print("Rehberde", len(rehber), "kişi var.")

# Not sözlüğü
notlar = {"Matematik": 85, "Fizik": 70, "Kimya": 90, "Türkçe": 95}
toplam = sum(notlar.values())
ortalama = toplam / len(notlar)
print("Ortalama:", ortalama)
en_iyi_ders = max(notlar, key=notlar.get)
print("En iyi ders:", en_iyi_ders)

# Sözlük güncelleme
notlar.update({"Fizik": 75, "Biyoloji": 80})
print(notlar)

# Sözlük üreteci
kareler = {x: x * x for x in range(1, 6)}
print(kareler)

# İç içe sözlük
sinif = {
    "Ali": {"matematik": 80, "fizik": 60},
    "Zeynep": {"matematik": 95, "fizik": 88},
}
print(sinif["Zeynep"]["matematik"])
for isim, dersler in sinif.items():
    print(isim, dersler)
