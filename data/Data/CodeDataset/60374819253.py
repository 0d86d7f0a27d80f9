ogrenci = {"ad": "Ali", "yas": 15, "sinif": 9}
bos_sozluk = {}
print(ogrenci["ad"])
print(ogrenci.get("yas"))
print(ogrenci.get("okul", "yok"))
ogrenci["okul"] = "Atatürk Lisesi"
ogrenci["yas"] = 16
del ogrenci["sinif"]
print(ogrenci.keys())
print(ogrenci.values())
print(ogrenci.items())
for anahtar in ogrenci:
    print(anahtar)
for anahtar, deger in ogrenci.items():
    print(anahtar, deger)
print("ad" in ogrenci)
print(len(ogrenci))
notlar = {"matematik": 90, "fizik": 75}
notlar.update({"kimya": 80})
ortalama = sum(notlar.values()) / len(notlar)
print(f"Ortalama: {ortalama}")
sayim = {}
for harf in "merhaba":
    sayim[harf] = sayim.get(harf, 0) + 1
print(sayim)
kareler = {x: x * x for x in range(5)}
telefonlar = dict(ali="555", veli="444")
silinen = notlar.pop("fizik")
ad = "Zeynep"
yas = 14
print(f"Merhaba {ad}")
print(f"{ad} {yas} yaşında")
print(f"Gelecek yıl {yas + 1} yaşında olacak")
print(f"Pi sayısı: {3.14159:.2f}")
print("Adım {} ve yaşım {}".format(ad, yas))
print("Toplam: " + str(10 + 5))
mesaj = f"{ad.upper()} sınava girdi"
print(mesaj)
