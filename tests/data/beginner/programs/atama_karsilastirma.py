sifre = "1234"
if sifre = "1234":
    print("Giriş başarılı")
