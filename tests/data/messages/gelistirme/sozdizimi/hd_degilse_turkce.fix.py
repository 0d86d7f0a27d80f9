şifre = input("Şifre: ")
if şifre == "gizli":
    print("Hoş geldiniz")
else:
    print("Erişim reddedildi")
