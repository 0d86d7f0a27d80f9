derece = float(input("Bugün hava kaç derece? "))
if derece >= 30:
    tavsiye = "Şapka ve bol su almayı unutma."
else if derece >= 15:
    tavsiye = "Hafif bir ceket yeterli."
elif derece >= 0:
    tavsiye = "Kalın giyin."
else:
    tavsiye = "Buzlanmaya dikkat, evde kal."
print("Tavsiye:", tavsiye)
