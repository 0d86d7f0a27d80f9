kullanici = {"ad": "ahmet", "sifre": "1234"}
ad = input("Kullanıcı adı: ")
sifre = input("Şifre: ")
if kullanici["sifre"] = sifre:
    print("Hoş geldin", ad)
else:
    print("Şifre yanlış!")
