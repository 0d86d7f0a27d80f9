yas = int(input("Yaşınız: "))
ehliyet = input("Ehliyetiniz var mı? (evet/hayır) ")
if yas >= 18 and \
   ehliyet == "evet":
    print("Araba kullanabilirsiniz.")
else:
    print("Araba kullanamazsınız.")
