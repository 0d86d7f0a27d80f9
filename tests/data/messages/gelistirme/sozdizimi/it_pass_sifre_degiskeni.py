kullanici = input("Kullanıcı adı: ")
pass = input("Şifre: ")
if kullanici == "admin" and pass == "python3":
    print("Giriş başarılı.")
else:
    print("Kullanıcı adı veya şifre hatalı.")
