# Sayılarla ilgili algoritmalar
def ebob(a, b):
    while b != 0:
        a, b = b, a % b
    return a

def ekok(a, b):
    return a * b // ebob(a, b)

x = int(input("Birinci sayı: "))
y = int(input("İkinci sayı: "))
print("EBOB:", ebob(x, y))
print("EKOK:", ekok(x, y))

# Bölenleri bulmak
sayi = int(input("Bölenleri bulunacak sayı: "))
bolenler = []
for i in range(1, sayi + 1):
    if sayi % i == 0:
        bolenler.append(i)
print("Bölenler:", bolenler)

# Mükemmel sayı
def mukemmel_mi(n):
    toplam = 0
    for i in range(1, n):
        if n % i == 0:
            toplam += i
    return toplam == n

for n in range(1, 1000):
    if mukemmel_mi(n):
        print(n, "mükemmel sayıdır.")

# Armstrong sayısı
def armstrong_mu(n):
    basamaklar = str(n)
    us = len(basamaklar)
    toplam = 0
    for b in basamaklar:
        toplam += int(b) ** us
    return toplam == n

armstronglar = [n for n in range(100, 1000) if armstrong_mu(n)]
print("Armstrong sayıları:", armstronglar)

# Sayıyı ters çevirmek
sayi = 12345
ters = 0
while sayi > 0:
    son_basamak = sayi % 10
    ters = ters * 10 + son_basamak
    sayi = sayi // 10
print("Ters:", ters)

# Asal çarpanlar
n = int(input("Asal çarpanlarına ayrılacak sayı: "))
carpanlar = []
bolen = 2
while n > 1:
    if n % bolen == 0:
        carpanlar.append(bolen)
        n = n // bolen
    else:
        bolen += 1
print("Asal çarpanlar:", carpanlar)

# Üslü sayılar tablosu
for taban in range(1, 6):
    print(taban, taban ** 2, taban ** 3)

# Tek ve çift toplamlar
tek_toplam = 0
cift_toplam = 0
for i in range(1, 51):
    if i % 2 == 0:
        cift_toplam += i
    else:
        tek_toplam += i
print("Tek toplam:", tek_toplam, "Çift toplam:", cift_toplam)

# Ondalık sayıyı biçimlendirmek
pi_sayisi = 3.14159265
print(f"{pi_sayisi:.2f}")
print(format(pi_sayisi, ".4f"))
print(f"{1234567.891:,.2f}")
print(f"{0.25:.0%}")
