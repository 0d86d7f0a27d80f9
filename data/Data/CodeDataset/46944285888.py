# Liste ile küçük programlar
# Not listesi
notlar = []
for i in range(5):
    notu = int(input(f"{i + 1}. not: "))
    notlar.append(notu)
print("Notlar:", notlar)
print("Ortalama:", sum(notlar) / len(notlar))
print("En yüksek not:", max(notlar))
print("En düşük not:", min(notlar))

# Geçenleri ayırmak
gecenler = []
kalanlar = []
for n in notlar:
    if n >= 50:
        gecenler.append(n)
    else:
        kalanlar.append(n)
print("Geçen sayısı:", len(gecenler))
print("Kalan sayısı:", len(kalanlar))

# Alışveriş listesi
alisveris = []
while True:
    urun = input("Ürün ekleyin (bitirmek için boş bırakın): ")
    if urun == "":
        break
    if urun in alisveris:
        print(urun, "zaten listede.")
    else:
        alisveris.append(urun)
print("Alışveriş listeniz:")
for sira, urun in enumerate(alisveris, start=1):
    print(sira, "-", urun)

# Listedeki en büyük sayıyı döngüyle bulmak
sayilar = [34, 12, 89, 45, 67, 23]
en_buyuk = sayilar[0]
for s in sayilar:
    if s > en_buyuk:
        en_buyuk = s
print("En büyük:", en_buyuk)

# Tekrarlananları silmek
tekrarli = [1, 2, 2, 3, 4, 4, 4, 5]
tekrarsiz = []
for eleman in tekrarli:
    if eleman not in tekrarsiz:
        tekrarsiz.append(eleman)
print(tekrarsiz)
print(list(set(tekrarli)))

# İki listeyi eşleştirmek
isimler = ["Ali", "Veli", "Ayşe"]
yaslar = [12, 14, 13]
for isim, yas in zip(isimler, yaslar):
    print(isim, yas, "yaşında")

# Listeyi ters çevirmek
ters = isimler[::-1]
print(ters)

# Sınıf listesi sıralama
ogrenciler = ["Zehra", "Ahmet", "Can", "Berk", "Elif"]
ogrenciler.sort()
print("Alfabetik:", ogrenciler)
print("İlk öğrenci:", ogrenciler[0])
print("Son öğrenci:", ogrenciler[-1])

# Toplamı döngüyle bulmak
toplam = 0
for s in sayilar:
    toplam = toplam + s
print("Toplam:", toplam)

# Çift sayıları saymak
cift_sayisi = 0
for s in sayilar:
    if s % 2 == 0:
        cift_sayisi += 1
print("Çift sayı adedi:", cift_sayisi)
