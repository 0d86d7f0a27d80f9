def tanit(isim, yas):
    return isim + "'in yaşı " + str(yas)

def yas_hesapla(dogum_yili, bu_yil=2024):
    return bu_yil - dogum_yili

ad = input("Adın: ")
yil = int(input("Doğum yılın: "))
print(tanit(ad, yas_hesapla(yil)))
print("Program'ın sonu")
