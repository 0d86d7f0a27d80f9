yas = int(input("Yaş: "))
ehliyet = input("Ehliyet var mı (e/h): ")
if yas >= 18 and \
   ehliyet == "e":
    print("Araba kullanabilirsin")
else:
    print("Araba kullanamazsın")
