def kayit(ad,
          soyad,
          yas):
    return ad + " " + soyad.upper() + " (" + str(yas) + ")"

ad = input("Ad: ")
soyad = input("Soyad: ")
yas = int(input("Yaş: "))
print(kayit(ad,
            soyad,
            yas))
