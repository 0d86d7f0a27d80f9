kullanici = input("Kullanıcı adı: ")
sifre = input("Şifre: ")
if kullanici == "ogrenci" && sifre == "1234":
    print("Sisteme giriş yapıldı.")
else:
    print("Kullanıcı adı veya şifre hatalı!")
