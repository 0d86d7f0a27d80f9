dogru_sifre = "0852"
deneme = 0
while deneme < 3:
    girilen = input("Şifre: ")
    if girilen == dogru_sifre:
        print("Giriş başarılı")
        break
    deneme += 1
    print("Yanlış şifre, kalan hak:", 3 - deneme)
