yas = int(input("Yaş: "))
ehliyet = input("Ehliyetiniz var mı? (e/h): ")
if yas >= 18:
    if ehliyet == "e":
    print("Araba kullanabilirsiniz.")
    else:
        print("Önce ehliyet almalısınız.")
else:
    print("Yaşınız küçük.")
