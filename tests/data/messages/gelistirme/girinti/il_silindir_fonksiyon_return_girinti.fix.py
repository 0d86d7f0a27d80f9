def silindir_hacmi(r, h):
    pi = 3.14159
    taban = pi * r ** 2
    return taban * h

yaricap = float(input("Yarıçap (cm): "))
yukseklik = float(input("Yükseklik (cm): "))
hacim = silindir_hacmi(yaricap, yukseklik)
print("Silindirin hacmi:", round(hacim, 2), "cm³")
print("Litre olarak:", round(hacim / 1000, 3))
