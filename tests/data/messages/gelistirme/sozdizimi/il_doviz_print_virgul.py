tl = float(input("TL miktarı: "))
dolar_kuru = 32.5
euro_kuru = 35.2
dolar = tl / dolar_kuru
euro = tl / euro_kuru
print("Dolar karşılığı:" round(dolar, 2))
print("Euro karşılığı:", round(euro, 2))
