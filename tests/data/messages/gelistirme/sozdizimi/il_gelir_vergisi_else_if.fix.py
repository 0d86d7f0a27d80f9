gelir = float(input("Yıllık gelir (TL): "))
if gelir <= 100000:
    vergi = gelir * 0.15
elif gelir <= 250000:
    vergi = 15000 + (gelir - 100000) * 0.20
else:
    vergi = 45000 + (gelir - 250000) * 0.27
print("Ödenecek vergi:", round(vergi, 2), "TL")
print("Net gelir:", round(gelir - vergi, 2), "TL")
