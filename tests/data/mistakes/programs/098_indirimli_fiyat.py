# girdi: 480
def indirim_uygula(fiyat):
    if fiyat > 500:
        return fiyat * 0.8
    elif fiyat > 200:
        return fiyat * 0.9
    return fiyat


tutar = float(input("Alışveriş tutarı: "))
odenecek = indirim_uygula(tutar)
print("Ödenecek:", odenecek)
print("Kazancınız:", tutar - odenecek)
