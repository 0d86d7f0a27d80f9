kullanıcı = input("Kullanıcı adı: ")
if kullanıcı == "admin":
    şifre = input("Şifre: ")
    if şifre == "1234":
        print("Giriş başarılı")
    else:
        print("Şifre yanlış")
else:
    print("Böyle bir kullanıcı yok")
print("Kontrol bitti")
