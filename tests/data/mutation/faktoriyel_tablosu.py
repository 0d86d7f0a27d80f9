# Fonksiyonlarla sayı tabloları
def faktoriyel(n):
    sonuc = 1
    for i in range(1, n + 1):
        sonuc = sonuc * i
    return sonuc

def asal_mi(sayi):
    if sayi < 2:
        return False
    for bolen in range(2, sayi):
        if sayi % bolen == 0:
            return False
    return True

def kup(sayi):
    return sayi ** 3

sinir = int(input("Kaça kadar? "))
for n in range(1, sinir + 1):
    print(str(n) + "! = " + str(faktoriyel(n)))

asallar = []
for n in range(sinir):
    if asal_mi(n):
        asallar.append(n)
print("Asal sayılar: " + str(asallar))
print("Asal sayı adedi:", len(asallar))

kupler = [kup(n) for n in range(1, sinir + 1)]
print("Küpler:", kupler)
toplam = sum(kupler)
if toplam % 2 == 0:
    print("Küplerin toplamı çift: " + str(toplam))
else:
    print("Küplerin toplamı tek: " + str(toplam))
