def alan_hesapla(uzunluk, genislik):
    return uzunluk * genislik

def cevre_hesapla(uzunluk, genislik):
    return 2 * (uzunluk + genislik)

en = float(input("Odanın eni (m): "))
boy = float(input("Odanın boyu (m): "))
alan = alan_hesapla(en, boy)
cevre = cevre_hesapla(en, boy)
print("Alan:", alan, "metrekare")
print("Çevre:", cevre, "metre")
