# Tür dönüşümleri
metin = "123"
sayi = int(metin)
print(sayi + 1)

ondalik_metin = "3.75"
ondalik = float(ondalik_metin)
print(ondalik * 2)

tam_sayi = 45
yazi = str(tam_sayi)
print("Sayı metin oldu: " + yazi)

# Sayıyı metne eklemeden önce str ile çevirmek
print("Toplam: " + str(15))
print("Yaş: " + str(12))
print("Sonuç: " + str(3 + 4))
print("Not: " + str(85) + " puan")

mantiksal = bool(1)
print(mantiksal)
print(bool(0))
print(bool(""))
print(bool("merhaba"))

liste = list("python")
print(liste)
demet = tuple([1, 2, 3])
print(demet)
kume = set([1, 1, 2, 3, 3])
print(kume)

# Güvenli dönüşüm
giris = input("Bir tam sayı girin: ")
if giris.isdigit():
    deger = int(giris)
    print("Girdiğiniz sayının karesi:", deger ** 2)
else:
    print("Bu bir tam sayı değil!")

# try ile dönüşüm
try:
    not_degeri = int(input("Notunuzu girin: "))
    print("Notunuz:", not_degeri)
except ValueError:
    print("Lütfen sadece rakam girin.")

# Karakter ve kod
harf = "A"
kod = ord(harf)
print(harf, "harfinin kodu", kod)
print(kod + 1, "kodlu harf", chr(kod + 1))

# İkilik ve onaltılık
print(bin(10))
print(hex(255))
print(oct(8))
print(int("1010", 2))
print(int("ff", 16))

# Sayıyı basamaklara ayırmak
sayi = 4728
basamaklar = [int(b) for b in str(sayi)]
print(basamaklar)
print("Basamak toplamı:", sum(basamaklar))
