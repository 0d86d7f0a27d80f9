deneme = 0
while deneme < 3:
    sifre = input("Şifre: ")
    deneme += 1
    if sifre == "1234"
        print("Giriş başarılı!")
        break
    print("Yanlış şifre, kalan hak:", 3 - deneme)
