kur = 34.75
try:
    dolar = float(input("Dolar miktarı: "))
    tl = dolar * kur
    print("TL karşılığı:", round(tl, 2))
except ValueError:
    print("Lütfen sayı girin!")
