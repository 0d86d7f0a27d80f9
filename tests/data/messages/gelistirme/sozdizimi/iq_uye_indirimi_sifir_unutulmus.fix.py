fiyat = float(input("Sepet tutarı: "))
uye = input("Üye misiniz? (evet/hayır) ")
indirim = fiyat * 0.1 if uye == "evet" else 0
odenecek = fiyat - indirim
print(f"Ödenecek tutar: {odenecek:.2f} TL")
