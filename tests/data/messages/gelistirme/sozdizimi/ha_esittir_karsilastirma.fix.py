sifre = input("Şifrenizi girin: ")
if sifre == "gizli123":
    print("Giriş başarılı, hoş geldiniz!")
else:
    print("Şifre yanlış.")
