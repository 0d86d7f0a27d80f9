def indirimli_fiyat(fiyat, oran):
    indirim = fiat * oran / 100
    return fiyat - indirim


sepet = {"Defter": 45, "Kalem": 12, "Silgi": 8}
genel_toplam = 0
for urun in sepet:
    yeni = indirimli_fiyat(sepet[urun], 10)
    print(urun, ":", yeni, "TL")
    genel_toplam += yeni
print("Genel toplam:", genel_toplam, "TL")
