def giriş_yap(kullanıcı, şifre):
    if kullanıcı == "admin":
        if şifre == "1234":
            return "Hoş geldiniz yönetici."
    return "Hatalı giriş."

k = input("Kullanıcı adı: ")
ş = input("Şifre: ")
print(giriş_yap(k, ş))
