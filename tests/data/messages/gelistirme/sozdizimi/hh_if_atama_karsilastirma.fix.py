sifre = input("Şifrenizi girin: ")
if sifre == "gizli123":
    print("Giriş başarılı.")
else:
    print("Hatalı şifre!")
