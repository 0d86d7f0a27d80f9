yas = int(input("Yaş: "))
ogrenci_mi = input("Öğrenci misiniz (e/h): ")
if yas < 18:
    print("Bilet: 10 TL")
else:
    if ogrenci_mi == "e":
        print("Bilet: 15 TL")
    else:
        print("Bilet: 25 TL")
