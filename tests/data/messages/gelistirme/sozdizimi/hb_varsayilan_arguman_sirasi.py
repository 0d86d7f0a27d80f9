def indirim_uygula(oran=10, fiyat):
    return fiyat - fiyat * oran / 100

f = float(input("Fiyat: "))
print(indirim_uygula(fiyat=f))
