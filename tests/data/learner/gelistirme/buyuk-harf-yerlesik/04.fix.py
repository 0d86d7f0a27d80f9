dolar_kuru = 32.5
euro_kuru = 35.0

print("Döviz çevirici")
tl = float(input("Kaç TL çevrilsin? "))

dolar = tl / dolar_kuru
euro = tl / euro_kuru
print(tl, "TL =", round(dolar, 2), "dolar")
print(tl, "TL =", round(euro, 2), "euro")
