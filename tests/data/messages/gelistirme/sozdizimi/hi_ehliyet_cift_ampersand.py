yas = int(input("Yaşınız: "))
ehliyet = input("Ehliyetiniz var mı (e/h)? ")
if yas >= 18 && ehliyet == "e":
    print("Araba kullanabilirsiniz")
else:
    print("Araba kullanamazsınız")
