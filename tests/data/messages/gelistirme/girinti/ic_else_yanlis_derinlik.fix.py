sifre = input("Şifreyi girin: ")
if sifre == "1234":
    print("Giriş başarılı")
    print("Hoş geldiniz!")
else:
    print("Şifre yanlış")
