from statistics import mean

print("Haftalık harcamalarınızı girin.")
harcamalar = []
for gun in ["Pazartesi", "Salı", "Çarşamba"]:
    tutar = float(input(gun + " harcaması (TL): "))
    harcamalar.append(tutar)

ort = mean(harcamalar)
print("Günlük ortalama harcama:", round(ort, 2), "TL")
