kullanici = input("Kullanıcı adı: ")
sifre = input("Şifre: ")
if kullanici == "admin" and sifre == "python3":
    print("Giriş başarılı.")
else:
    print("Kullanıcı adı veya şifre hatalı.")
