isim = input("Adınız: ")
if isim == "":
    print("İsim boş bırakılamaz!")
else:
    print("Merhaba", isim)
