kur = 32.5
print("TL - Dolar çevirici")
print("Bugünkü kur: 1 dolar =", kur, "TL")
tutar = float(input("Çevrilecek tutar (TL): ").replace(",", "."))
dolar = tutar / kur
print(tutar, "TL =", round(dolar, 2), "dolar")
if dolar > 100:
    print("Büyük bir tutar!")
