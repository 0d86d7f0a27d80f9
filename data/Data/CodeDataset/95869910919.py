# Koşullu ifadeler
sayi = int(input("Bir sayı girin: "))

if sayi > 0:
    print("Sayı pozitif.")
elif sayi < 0:
    print("Sayı negatif.")
else:
    print("Sayı sıfır.")

# Tek mi çift mi?
if sayi % 2 == 0:
    print(sayi, "çift sayıdır.")
else:
    print(sayi, "tek sayıdır.")

# Not hesaplama
puan = int(input("Sınav puanınız: "))
if puan >= 85:
    harf_notu = "AA"
elif puan >= 70:
    harf_notu = "BA"
elif puan >= 60:
    harf_notu = "BB"
elif puan >= 50:
    harf_notu = "CC"
else:
    harf_notu = "FF"
print("Harf notunuz:", harf_notu)

# Geçti mi kaldı mı?
if puan >= 50:
    print("Tebrikler, geçtiniz!")
else:
    print("Maalesef kaldınız.")

# Birden fazla koşul
yas = int(input("Yaşınız: "))
ehliyet = input("Ehliyetiniz var mı? (evet/hayır) ")
if yas >= 18 and ehliyet == "evet":
    print("Araba kullanabilirsiniz.")
elif yas >= 18 and ehliyet != "evet":
    print("Önce ehliyet almalısınız.")
else:
    print("Yaşınız tutmuyor.")

# or kullanımı
gun = input("Bugün hangi gün? ").lower()
if gun == "cumartesi" or gun == "pazar":
    print("Hafta sonu, iyi tatiller!")
else:
    print("Hafta içi, iyi çalışmalar!")

# not kullanımı
yagmur_yagiyor = False
if not yagmur_yagiyor:
    print("Dışarı çıkabiliriz.")

# İç içe if
sicaklik = int(input("Hava sıcaklığı: "))
if sicaklik > 25:
    if sicaklik > 35:
        print("Çok sıcak!")
    else:
        print("Hava sıcak.")
else:
    print("Hava serin.")

# Kısa if
durum = "reşit" if yas >= 18 else "reşit değil"
print(durum)

# Aralık kontrolü
if 0 <= puan <= 100:
    print("Puan geçerli.")
else:
    print("Puan 0 ile 100 arasında olmalı!")
