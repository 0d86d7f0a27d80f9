tutar = float(input("Sepet tutarı: "))
if tutar > 500:
    tutar = tutar * 0.9
print("Ödenecek:", round(tutar, 2))
