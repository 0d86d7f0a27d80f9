# girdi: gizli123
dogru_sifre = "gizli123"
deneme = 0
while deneme < 3:
    sifre = input("Şifre: ")
    deneme += 1
    if sifre == dogru_sifre:
        print("Giriş başarılı")
        break
    print("Yanlış şifre")
print("Deneme sayısı:", deneme)
