# Metin alıştırmaları
kelime = input("Bir kelime girin: ")

# Kelime tersten aynı mı?
ters = kelime[::-1]
if kelime == ters:
    print(kelime, "bir palindromdur.")
else:
    print(kelime, "palindrom değildir.")

# Sesli harfleri saymak
sesliler = "aeıioöuüAEIİOÖUÜ"
sesli_sayisi = 0
for harf in kelime:
    if harf in sesliler:
        sesli_sayisi += 1
print("Sesli harf sayısı:", sesli_sayisi)

# Her harfi ayrı yazdırmak
for i in range(len(kelime)):
    print(i, kelime[i])

# Baş harfleri büyük yapmak
isim = "mehmet ali kaya"
parcalar = isim.split()
bas_harfler = ""
for parca in parcalar:
    bas_harfler = bas_harfler + parca[0].upper()
print("Baş harfler:", bas_harfler)

# Bir metindeki kelimeleri saymak
yazi = "bugün hava çok güzel bugün okula gittim"
kelime_listesi = yazi.split()
sayac = {}
for k in kelime_listesi:
    if k in sayac:
        sayac[k] += 1
    else:
        sayac[k] = 1
print(sayac)

# En uzun kelime
en_uzun = ""
for k in kelime_listesi:
    if len(k) > len(en_uzun):
        en_uzun = k
print("En uzun kelime:", en_uzun)

# Harfleri yıldızla gizlemek
sifre = "gizli123"
gizli = "*" * len(sifre)
print("Şifreniz:", gizli)

# Metni ters çevirmek döngü ile
ters_metin = ""
for harf in "merhaba":
    ters_metin = harf + ters_metin
print(ters_metin)

# Boşlukları saymak
bosluk = yazi.count(" ")
print("Boşluk sayısı:", bosluk)

# E-posta kontrolü
eposta = input("E-posta adresiniz: ")
if "@" in eposta and "." in eposta:
    print("Geçerli görünüyor.")
else:
    print("Geçersiz e-posta!")

# Kullanıcı adı oluşturmak
ad = "Zeynep"
soyad = "Demir"
kullanici_adi = ad.lower() + "." + soyad.lower()
print("Kullanıcı adınız:", kullanici_adi)
