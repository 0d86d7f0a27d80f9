sifre = input("Şifre: ")
if sifre = "gizli123":
    print("Giriş başarılı.")
else:
    print("Şifre yanlış!")
