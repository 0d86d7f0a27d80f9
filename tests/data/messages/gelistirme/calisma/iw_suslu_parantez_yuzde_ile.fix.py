isim = input("Adın: ")
dogum = int(input("Doğum yılın: "))
yas = 2025 - dogum
mesaj = "{} yaşındasın".format(yas)
print(isim + ", " + mesaj)
