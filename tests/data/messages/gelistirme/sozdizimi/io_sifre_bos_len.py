sifre = input("Şifre belirleyin: ")
if len(sifre) = 0:
    print("Şifre boş bırakılamaz!")
else:
    print("Şifreniz", len(sifre), "karakter")
