# girdi: Ayşe | 3 | 42.5
ad = input("Ad: ")
adet = int(input("Adet: "))
fiyat = float(input("Birim fiyat: "))
toplam = adet * fiyat
print("Sayın {}, {} ürün aldınız.".format(ad, adet))
print("Toplam: {:.2f} TL".format(toplam))
print(f"KDV dahil: {toplam * 1.2:.2f} TL")
