sifre = "ankara06"
giris = input("Şifre: ")
dogru = giris == sifre
if !dogru:
    print("Şifre yanlış!")
else:
    print("Hoş geldiniz")
