urun = dict(ad="Defter", fiyat=25, stok=40)
adet = int(input(f"Kaç tane {urun['ad']} istiyorsunuz? "))
if adet <= urun["stok"]:
    print("Tutar:", adet * urun["fiyat"], "TL")
else:
    print("Yeterli stok yok.")
