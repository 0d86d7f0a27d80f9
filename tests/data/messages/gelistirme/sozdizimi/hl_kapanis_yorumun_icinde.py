fiyat = float(input("Fiyat: "))
adet = int(input("Adet: "))
kargo = 15
toplam = (fiyat * adet  # ara toplam
          + kargo  # kargo ücreti)
print("Toplam:", toplam)
