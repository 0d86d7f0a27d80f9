# Sezar şifreleme
alfabe = "abcçdefgğhıijklmnoöprsştuüvyz"

def sifrele(metin, kaydirma):
    sonuc = ""
    for harf in metin.lower():
        if harf in alfabe:
            yeni_sira = (alfabe.index(harf) + kaydirma) % len(alfabe)
            sonuc += alfabe[yeni_sira]
        else:
            sonuc += harf
    return sonuc

def coz(metin, kaydirma):
    return sifrele(metin, -kaydirma)

mesaj = input("Şifrelenecek mesaj: ")
anahtar = int(input("Kaydırma miktarı: "))
sifreli = sifrele(mesaj, anahtar)
print("Şifreli mesaj:", sifreli)
print("Çözülmüş mesaj:", coz(sifreli, anahtar))

# Harfleri sayıya çevirmek
kelime = "python"
kodlar = []
for harf in kelime:
    kodlar.append(ord(harf))
print(kodlar)
geri_kelime = ""
for kod in kodlar:
    geri_kelime += chr(kod)
print(geri_kelime)

# Metni ters ve büyük harfle yazmak
def ters_buyuk(metin):
    return metin[::-1].upper()

print(ters_buyuk("merhaba dünya"))

# Sesli harfleri silmek
def sesli_sil(metin):
    sesliler = "aeıioöuü"
    yeni = ""
    for harf in metin:
        if harf.lower() not in sesliler:
            yeni += harf
    return yeni

print(sesli_sil("Bilgisayar programlama"))

# Türkçe karakterleri değiştirmek
def ingilizce_harfe_cevir(metin):
    tablo = {"ç": "c", "ğ": "g", "ı": "i", "ö": "o", "ş": "s", "ü": "u",
             "Ç": "C", "Ğ": "G", "İ": "I", "Ö": "O", "Ş": "S", "Ü": "U"}
    sonuc = ""
    for harf in metin:
        sonuc += tablo.get(harf, harf)
    return sonuc

print(ingilizce_harfe_cevir("Işık güçlü şekilde yanıyor"))
