sayac = 0
sifre = input("Şifre: ")
while sifre != "1234":
    sayac += 1
    sifre = input("Yanlış, tekrar deneyin: ")
print("Giriş başarılı.", sayac, "kez yanlış denediniz.")
