sifre = input("Bir şifre belirleyin: ")
if len(sifre < 8:
    print("Şifre çok kısa, en az 8 karakter olmalı")
else:
    print("Şifre kabul edildi")
    print("Şifre uzunluğu:", len(sifre))
