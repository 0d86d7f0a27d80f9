def alan_hesapla(en, boy:
    return en * boy

e = int(input("En: "))
b = int(input("Boy: "))
print("Dikdörtgenin alanı:", alan_hesapla(e, b))
