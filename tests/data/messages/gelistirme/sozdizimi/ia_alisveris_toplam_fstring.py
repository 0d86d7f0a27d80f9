adet = int(input("Kaç ürün aldınız? "))
birim_fiyat = float(input("Birim fiyat: "))
toplam = adet * birim_fiyat
print(f"Toplam tutar: {toplam} TL"
if toplam > 100:
    print("Kargo bedava!")
