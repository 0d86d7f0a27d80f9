şifre = input("Şifrenizi girin: ")
if şifre = "gizli123":
    print("Giriş başarılı.")
else:
    print("Yanlış şifre!")
