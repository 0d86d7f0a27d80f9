def indirim_uygula(fiyat, oran):
    return fiyat - fiyat * oran / 100

urunler = {"kalem": 15, "defter": 40, "silgi": 8}
oran = int(input("İndirim oranı (%): "))
for urun, fiyat in urunler.items():
    yeni = indirim_uygula(fiyat, oran)
    print(f"{urun}: {fiyat} TL -> {yeni} TL")
