def alan_hesapla(en, boy):
    return en * boy

en = int(input("Odanın eni (m): "))
boy = int(input("Odanın boyu (m): "))
alan = alan_hesapla(en, boy)
print("Oda", alan, "metrekare")
print("Halı fiyatı:", alan * 150, "TL")
