sepet = float(input("Sepet tutarı: "))
uye = input("Üye misiniz (e/h): ")
if uye == "e":
    kargo = 0
else:
    if sepet >= 300:
        kargo = 0
    else:
	kargo = 30
print("Kargo ücreti:", kargo)
print("Toplam:", sepet + kargo)
