fiyat = float(input("Fiyat: "))
adet = int(input("Adet: "))
toplam = fiyat * adet  # toplam tutarı hesapla
print("Toplam tutar:", toplam)
print("Ortalama birim:", toplam / adet)
