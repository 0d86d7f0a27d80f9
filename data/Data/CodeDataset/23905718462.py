ad = input("Adınızı girin: ")
print("Merhaba", ad)
yas = int(input("Yaşınızı girin: "))
print("Gelecek yıl", yas + 1, "yaşında olacaksınız")
sayi = float(input("Bir sayı girin: "))
print(sayi * 2)
metin = str(25)
print(metin + " yaşındayım")
a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
toplam = a + b
fark = a - b
carpim = a * b
bolum = a / b
print("Toplam:", toplam)
print("Fark:", fark)
print("Çarpım:", carpim)
print("Bölüm:", bolum)
x = 10
y = 3.5
isim = "Ayşe"
dogru_mu = True
x = x + 1
x += 5
x -= 2
x *= 3
y /= 2
print(x, y)
sayi = int("42")
ondalik = float("2.5")
yazi = str(100)
print(int(3.9))
print(str(12) + str(34))
print(int("7") + int("8"))
sonuc = 7 % 2
kare = 5 ** 2
print("Kare:", kare)
tam_bolum = 17 // 3
print(tam_bolum)
a, b = 3, 4
a, b = b, a
print(a, b)
