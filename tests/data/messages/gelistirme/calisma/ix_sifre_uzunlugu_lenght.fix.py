sifre = input("Bir şifre belirleyin: ")
if len(sifre) < 8:
    print("Şifre en az 8 karakter olmalı!")
else:
    print("Şifreniz kaydedildi.")
