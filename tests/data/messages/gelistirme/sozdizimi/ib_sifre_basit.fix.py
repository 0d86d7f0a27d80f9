şifre = input("Şifrenizi girin: ")
if şifre == "1234":
    print("Giriş başarılı")
else:
    print("Hatalı şifre")
