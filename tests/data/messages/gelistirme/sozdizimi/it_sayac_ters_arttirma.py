sayac = 0
sifre = input("Şifre: ")
while sifre != "1234":
    1 += sayac
    sifre = input("Yanlış, tekrar deneyin: ")
print("Giriş başarılı.", sayac, "kez yanlış denediniz.")
