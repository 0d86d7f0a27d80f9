şifre = input("Şifre: ")
if şifre == "gizli":
    print("Hoş geldiniz")
değilse:
    print("Erişim reddedildi")
