# Koşullarla küçük programlar
# Artık yıl kontrolü
yil = int(input("Bir yıl girin: "))
if (yil % 4 == 0 and yil % 100 != 0) or yil % 400 == 0:
    print(yil, "artık yıldır.")
else:
    print(yil, "artık yıl değildir.")

# Üç sayının en büyüğü
a = int(input("a: "))
b = int(input("b: "))
c = int(input("c: "))
if a >= b and a >= c:
    en_buyuk = a
elif b >= a and b >= c:
    en_buyuk = b
else:
    en_buyuk = c
print("En büyük sayı:", en_buyuk)

# Üçgen türü
kenar1 = float(input("1. kenar: "))
kenar2 = float(input("2. kenar: "))
kenar3 = float(input("3. kenar: "))
if kenar1 == kenar2 == kenar3:
    print("Eşkenar üçgen")
elif kenar1 == kenar2 or kenar1 == kenar3 or kenar2 == kenar3:
    print("İkizkenar üçgen")
else:
    print("Çeşitkenar üçgen")

# Giriş kontrolü
dogru_kullanici = "admin"
dogru_sifre = "1234"
kullanici = input("Kullanıcı adı: ")
sifre = input("Şifre: ")
if kullanici == dogru_kullanici and sifre == dogru_sifre:
    print("Giriş başarılı!")
elif kullanici == dogru_kullanici:
    print("Şifre yanlış!")
else:
    print("Kullanıcı bulunamadı!")

# Mevsim bulma
ay = int(input("Ay numarası (1-12): "))
if ay in [12, 1, 2]:
    mevsim = "Kış"
elif ay in [3, 4, 5]:
    mevsim = "İlkbahar"
elif ay in [6, 7, 8]:
    mevsim = "Yaz"
elif ay in [9, 10, 11]:
    mevsim = "Sonbahar"
else:
    mevsim = "Geçersiz ay"
print("Mevsim:", mevsim)

# Basit hesap makinesi
islem = input("İşlem seçin (+, -, *, /): ")
x = float(input("Birinci sayı: "))
y = float(input("İkinci sayı: "))
if islem == "+":
    print("Sonuç:", x + y)
elif islem == "-":
    print("Sonuç:", x - y)
elif islem == "*":
    print("Sonuç:", x * y)
elif islem == "/":
    if y == 0:
        print("Sıfıra bölme hatası!")
    else:
        print("Sonuç:", x / y)
else:
    print("Geçersiz işlem!")

# match ile menü
secim = input("1, 2 veya 3: ")
match secim:
    case "1":
        print("Yeni oyun")
    case "2":
        print("Devam et")
    case "3":
        print("Çıkış")
    case _:
        print("Bilinmeyen seçim")
