def indirimli_fiyat(fiyat, oran=10):
    return fiyat - fiyat * oran / 100

urun_fiyati = float(input("Ürünün fiyatı: "))
yeni = indirimli_fiyat(urun_fiyati, oran=20)
print(f"İndirimli fiyat: {yeni} TL")
