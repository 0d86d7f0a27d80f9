# Ürün fiyatı hesaplama (KDV dahil)

def fiyat_hesapla(fiyat, adet, kdv=0.20):
    ara_toplam = fiyat * adet
    kdv_tutari = ara_toplam * kdv
    return ara_toplam + kdv_tutari

def tl_yaz(tutar):
    return f"{tutar:,.2f} TL"

urunler = [
    ("Defter", 25, 4),
    ("Kalem", 7.5, 10),
    ("Çanta", 350, 1),
]

genel_toplam = 0
for ad, birim, adet in urunler:
    tutar = fiyat_hesapla(birim, adet)
    genel_toplam += tutar
    print(f"{ad:<8} {adet:>2} adet -> {tl_yaz(tutar)}")

# kitaplarda KDV oranı daha düşük
kitap = fiyat_hesapla(120, 2, kdv=0.10)
genel_toplam += kitap
print(f"{'Kitap':<8}  2 adet -> {tl_yaz(kitap)}")
print("Genel toplam:", tl_yaz(genel_toplam))
