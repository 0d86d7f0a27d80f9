alis = float(input("Alış fiyatı: "))
satis = float(input("Satış fiyatı: "))
fark = satis - alis
yuzde = fark / alis * 100
if fark > 0:
    print("Kâr: %", round(yuzde, 2))
elif fark < 0:
    print("Zarar: %", round(-yuzde, 2))
else:
    print("Ne kâr ne zarar")
