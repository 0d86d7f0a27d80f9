sifre = input("Şifre: ")
if sifre == "python123":
    print("Giriş başarılı")
else:
    print("Şifre yanlış")
