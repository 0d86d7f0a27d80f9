sifre = input("Şifre: ")
if len(sifre < 8:
    print("Şifre çok kısa!")
else:
    print("Şifre kabul edildi.")
print("Şifrenin ilk harfi:", sifre[0])
