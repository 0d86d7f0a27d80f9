not_degeri = int(input("Notunuzu girin: "))
if not_degeri >= 85:
    print("Pekiyi")
elif not_degeri >= 70:
    print("İyi")
elif not_degeri >= 50:
    print("Orta")
else:
    print("Geçmedi")
sayi = int(input("Bir sayı girin: "))
if sayi % 2 == 0:
    print("Çift sayı")
else:
    print("Tek sayı")
if sayi > 0:
    print("Pozitif")
elif sayi < 0:
    print("Negatif")
else:
    print("Sıfır")
yas = 18
if yas >= 18 and yas < 65:
    print("Çalışma çağında")
if yas < 13 or yas > 65:
    print("İndirimli bilet")
if not yas == 20:
    print("Yirmi değil")
sifre = input("Şifre: ")
if sifre == "1234":
    print("Giriş başarılı")
else:
    print("Hatalı şifre")
x = 12
if x > 5:
    print("Büyük")
if x != 0:
    print("Sıfırdan farklı")
if 10 <= x <= 20:
    print("Aralıkta")
ad = input("Adınız: ")
if ad == "":
    print("Ad boş olamaz")
if "a" in ad:
    print("Adınızda a harfi var")
durum = "geçti" if not_degeri >= 50 else "kaldı"
print(durum)
if len(ad) > 3:
    print("Uzun bir ad")
