def indirim_uygula(fiyat, oran=10):
    return fiyat - fiyat * oran / 100

f = float(input("Fiyat: "))
print(indirim_uygula(fiyat=f))
