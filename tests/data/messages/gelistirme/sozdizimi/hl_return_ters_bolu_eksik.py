def indirimli(fiyat, oran):
    return fiyat - 
           fiyat * oran / 100

fiyat = float(input("Fiyat: "))
oran = float(input("İndirim yüzdesi: "))
print("İndirimli fiyat:", indirimli(fiyat, oran))
