fiyat = float(input("Fiyat: "))
adet = int(input("Adet: "))
tutar = fiyat * adet
print("Tutar:", tutar)
print("Teşekkürler")
print("İyi günler")
