def dikdörtgen(en, boy):
    return 2 * (en + boy)

e = float(input("En: "))
b = float(input("Boy: "))
print("Çevre:", dikdörtgen(en=e, boy=b))
