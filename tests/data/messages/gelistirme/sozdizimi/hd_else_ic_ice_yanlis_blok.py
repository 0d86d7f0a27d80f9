kullanıcı = input("Kullanıcı adı: ")
if kullanıcı == "admin":
    şifre = input("Şifre: ")
    if şifre == "1234":
        print("Giriş başarılı")
    else:
        print("Şifre yanlış")
print("Kontrol bitti")
else:
    print("Böyle bir kullanıcı yok")
