sepet = float(input("Sepet tutarı (TL): "))
kod = input("İndirim kodu: ")
if kod = "INDIRIM10":
    sepet = sepet * 0.90
    print("%10 indirim uygulandı.")
kargo = 0 if sepet >= 500 else 39.90
print("Ödenecek tutar:", round(sepet + kargo, 2), "TL")
