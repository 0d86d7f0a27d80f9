kullanici = input("Kullanıcı adı: ")
sifre = input("Şifre: ")
if sifre == "1234":
    print(f"Hoş geldin {kullanici}!")
else:
    print("Şifre yanlış.")
