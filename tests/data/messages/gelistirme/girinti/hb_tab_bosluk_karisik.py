def fiyat_hesapla(adet, birim):
    toplam = adet * birim
	return toplam

adet = int(input("Kaç adet? "))
print(f"Tutar: {fiyat_hesapla(adet, 12.5)} TL")
