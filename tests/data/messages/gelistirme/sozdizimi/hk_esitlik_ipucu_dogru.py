sifre = input("Şifre: ")
if sifre = "1234":
    print("Giriş başarılı")
else:
    print("Şifre yanlış")
