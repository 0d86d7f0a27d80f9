def bol(a, b):
    try:
        bolum = a / b
        return bolum


def yuzde(parca, butun):
    return bol(parca, butun) * 100


print("10 / 4 =", bol(10, 4))
print("5 / 0 =", bol(5, 0))
print("Başarı yüzdesi:", yuzde(18, 20))
