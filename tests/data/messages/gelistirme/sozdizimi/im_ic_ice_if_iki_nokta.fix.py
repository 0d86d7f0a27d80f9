kullanici = input("Kullanıcı adı: ")
sifre = input("Şifre: ")
if kullanici == "admin":
    if sifre == "1234":
        print("Hoş geldiniz yönetici")
    else:
        print("Şifre hatalı")
else:
    print("Böyle bir kullanıcı yok")
