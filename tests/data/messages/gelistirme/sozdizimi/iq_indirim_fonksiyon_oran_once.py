def indirimli_fiyat(fiyat, oran=10):
    return fiyat - fiyat * oran / 100

urun_fiyati = float(input("Ürünün fiyatı: "))
yeni = indirimli_fiyat(oran=20, urun_fiyati)
print(f"İndirimli fiyat: {yeni} TL")
