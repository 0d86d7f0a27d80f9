# Kayıt ve giriş sistemi
kullanicilar = {}

def kayit_ol():
    ad = input("Kullanıcı adı: ").strip()
    if ad in kullanicilar:
        print("Bu kullanıcı adı alınmış.")
        return
    if len(ad) < 3:
        print("Kullanıcı adı en az 3 harf olmalı.")
        return
    sifre = input("Şifre: ")
    if len(sifre) < 6:
        print("Şifre en az 6 karakter olmalı.")
        return
    if sifre.isdigit() or sifre.isalpha():
        print("Şifrede hem harf hem rakam olmalı.")
        return
    kullanicilar[ad] = sifre
    print("Kayıt tamamlandı.")

def giris_yap():
    ad = input("Kullanıcı adı: ")
    sifre = input("Şifre: ")
    if kullanicilar.get(ad) == sifre:
        print(f"Hoş geldin {ad}!")
        return True
    print("Kullanıcı adı ya da şifre yanlış.")
    return False

giris_yapildi = False
while not giris_yapildi:
    print("[1] Kayıt ol  [2] Giriş yap  [3] Çık")
    secim = input("Seçim: ")
    if secim == "1":
        kayit_ol()
    elif secim == "2":
        giris_yapildi = giris_yap()
    elif secim == "3":
        break
    else:
        print("Lütfen 1, 2 veya 3 girin.")

if giris_yapildi:
    print("Programı kullanabilirsiniz.")
else:
    print("Çıkış yapıldı.")
