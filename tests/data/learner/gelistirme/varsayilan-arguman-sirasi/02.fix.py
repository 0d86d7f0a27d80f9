def toplam_fiyat(birim_fiyat, adet, kdv_orani=0.20):
    ara_toplam = birim_fiyat * adet
    kdv = ara_toplam * kdv_orani
    return ara_toplam + kdv


fiyat = float(input("Ürünün birim fiyatı: "))
adet = int(input("Kaç adet alacaksınız? "))

sonuc = toplam_fiyat(fiyat, adet)
print("KDV dahil toplam:", round(sonuc, 2), "TL")

kitap_sonuc = toplam_fiyat(fiyat, adet, 0.10)
print("Kitap olsaydı (%10 KDV):", round(kitap_sonuc, 2), "TL")
