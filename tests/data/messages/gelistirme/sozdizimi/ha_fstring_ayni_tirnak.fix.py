urun = {"ad": "Defter", "fiyat": 45}
adet = int(input("Kaç tane alacaksınız? "))
toplam = urun["fiyat"] * adet
print(f"{adet} adet {urun['ad']} için ödenecek tutar: {toplam} TL")
