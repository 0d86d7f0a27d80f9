yas = int(input("Yaş: "))
ehliyet = input("Ehliyet var mı (e/h): ")
if yas >= 18 and \  # yaş kontrolü
   ehliyet == "e":
    print("Araba kullanabilirsin")
else:
    print("Araba kullanamazsın")
