def selamla():
    print("Merhaba!")
def selamla_isimle(ad):
    print("Merhaba", ad)
def topla(a, b):
    return a + b
def kare(x):
    return x * x
def carp(a, b=2):
    return a * b
def ortalama(sayilar):
    return sum(sayilar) / len(sayilar)
def en_buyuk(a, b):
    if a > b:
        return a
    else:
        return b
def faktoriyel(n):
    if n <= 1:
        return 1
    return n * faktoriyel(n - 1)
def cift_mi(sayi):
    return sayi % 2 == 0
selamla()
selamla_isimle("Elif")
sonuc = topla(3, 5)
print(sonuc)
print(kare(4))
print(carp(3))
print(carp(3, 4))
print(ortalama([1, 2, 3, 4]))
print(en_buyuk(7, 2))
print(faktoriyel(5))
print(cift_mi(10))
def bilgi_yaz(ad, yas):
    print(f"{ad} {yas} yaşında")
bilgi_yaz(ad="Mert", yas=12)
def toplamlar(*sayilar):
    return sum(sayilar)
print(toplamlar(1, 2, 3))
kare_al = lambda x: x ** 2
print(kare_al(6))
def bos_fonksiyon():
    pass
