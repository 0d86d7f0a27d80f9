fiyat = float(input("Fiyat: "))
adet = int(input("Adet: "))
kargo = 20
toplam = fiyat * adet \
         + kargo
print("Toplam:", toplam)
