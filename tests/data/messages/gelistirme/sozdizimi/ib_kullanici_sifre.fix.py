kullanici = input("Kullanıcı adı: ")
sifre = input("Şifre: ")
if kullanici == "admin" and sifre == "python123":
    print("Hoş geldin yönetici")
else:
    print("Kullanıcı adı veya şifre yanlış")
