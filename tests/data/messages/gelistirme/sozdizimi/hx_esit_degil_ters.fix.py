sifre = "kedi123"
deneme = input("Şifre: ")
if deneme != sifre:
    print("Şifre yanlış!")
else:
    print("Giriş başarılı.")
