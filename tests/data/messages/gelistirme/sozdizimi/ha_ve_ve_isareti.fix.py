kullanici = input("Kullanıcı adı: ")
sifre = input("Şifre: ")
if kullanici == "ogrenci" and sifre == "1234":
    print("Sisteme giriş yapıldı.")
else:
    print("Kullanıcı adı veya şifre hatalı!")
