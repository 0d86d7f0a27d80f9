# girdi: 8 | 3
def alan_hesapla(en, boy):
    return en * boy


def cevre_hesapla(en, boy):
    return 2 * (en + boy)


en = int(input("En: "))
boy = int(input("Boy: "))
print("Alan:", alan_hesapla(en, boy))
print("Çevre:", cevre_hesapla(en, boy))
