def yas_grubu(yas):
    return "Reşit" if yas >= 18


kisiler = {"Sena": 17, "Kaan": 21, "Efe": 18, "Lale": 12}
resit_sayisi = 0
for isim in kisiler:
    grup = yas_grubu(kisiler[isim])
    print(isim, "(", kisiler[isim], "):", grup)
    if grup == "Reşit":
        resit_sayisi += 1
print("Oy kullanabilecek kişi sayısı:", resit_sayisi)
