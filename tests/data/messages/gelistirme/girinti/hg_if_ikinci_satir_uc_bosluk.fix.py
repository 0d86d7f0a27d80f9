sifre = input("Şifre: ")
if sifre == "1234":
    print("Giriş başarılı")
    print("Hoş geldiniz")
else:
    print("Hatalı şifre")
