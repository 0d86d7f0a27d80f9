kullanici = input("Kullanıcı adı: ")
şifre = input("Şifre: ")
if kullanici == "admin" şifre == "1234":
    print("Giriş başarılı, hoş geldiniz!")
else:
    print("Kullanıcı adı veya şifre hatalı.")
