# Fonksiyonlar
def selam_ver():
    print("Merhaba!")

selam_ver()

def selamla(isim):
    print("Merhaba", isim)

selamla("Ahmet")
selamla("Büşra")

def topla(a, b):
    return a + b

sonuc = topla(3, 5)
print("Toplam:", sonuc)
print(topla(10, 20))

def kare_al(sayi):
    return sayi ** 2

print(kare_al(7))

# Varsayılan değerli parametre
def us_al(taban, us=2):
    return taban ** us

print(us_al(3))
print(us_al(2, 5))

# Birden fazla değer döndürmek
def bol_ve_kalan(bolunen, bolen):
    bolum = bolunen // bolen
    kalan = bolunen % bolen
    return bolum, kalan

b, k = bol_ve_kalan(17, 5)
print("Bölüm:", b, "Kalan:", k)

# Liste alan fonksiyon
def ortalama_bul(liste):
    if len(liste) == 0:
        return 0
    return sum(liste) / len(liste)

print(ortalama_bul([70, 80, 90]))

# Koşullu fonksiyon
def cift_mi(sayi):
    if sayi % 2 == 0:
        return True
    return False

print(cift_mi(4))
print(cift_mi(7))

def not_hesapla(puan):
    if puan >= 85:
        return "Pekiyi"
    elif puan >= 70:
        return "İyi"
    elif puan >= 50:
        return "Orta"
    else:
        return "Zayıf"

print(not_hesapla(92))
print(not_hesapla(40))

# İsimli argümanlar
def bilgi_yaz(ad, yas, sehir):
    print(f"{ad}, {yas} yaşında, {sehir} şehrinde yaşıyor.")

bilgi_yaz(ad="Kemal", sehir="İzmir", yas=30)

# Değişken sayıda argüman
def hepsini_topla(*sayilar):
    toplam = 0
    for s in sayilar:
        toplam += s
    return toplam

print(hepsini_topla(1, 2, 3, 4))

# lambda
ikiyle_carp = lambda x: x * 2
print(ikiyle_carp(8))

# Fonksiyon içinde fonksiyon çağırmak
def faktoriyel(n):
    sonuc = 1
    for i in range(2, n + 1):
        sonuc *= i
    return sonuc

def kombinasyon(n, r):
    return faktoriyel(n) // (faktoriyel(r) * faktoriyel(n - r))

print(kombinasyon(5, 2))
