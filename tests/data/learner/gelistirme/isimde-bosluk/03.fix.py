def indirim_uygula(fiyat, oran):
    indirim_miktari = fiyat * oran / 100
    return fiyat - indirim_miktari


fiyat = float(input("Ürünün fiyatı: "))
oran = float(input("İndirim yüzdesi: "))
yeni_fiyat = indirim_uygula(fiyat, oran)
print("İndirimli fiyat:", yeni_fiyat, "TL")
print("Kazancınız:", fiyat - yeni_fiyat, "TL")
