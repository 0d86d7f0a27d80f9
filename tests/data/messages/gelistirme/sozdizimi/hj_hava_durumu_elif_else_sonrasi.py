# Hava durumuna göre kıyafet önerisi
def oneri_ver(derece, yagmur):
    if derece >= 30:
        oneri = "Şort ve tişört giyin."
    elif derece >= 20:
        oneri = "İnce bir gömlek yeterli."
    else:
        oneri = "Kalın mont ve atkı şart!"
    elif derece >= 10:
        oneri = "Ceket almayı unutmayın."
    if yagmur:
        oneri += " Şemsiye de alın."
    return oneri

tahminler = [
    ("Pazartesi", 32, False),
    ("Salı", 24, True),
    ("Çarşamba", 12, True),
    ("Perşembe", 3, False),
]

for gun, derece, yagmur in tahminler:
    print(f"{gun:<10} {derece:>3}°C -> {oneri_ver(derece, yagmur)}")

yagmurlu = sum(1 for _, _, y in tahminler if y)
print("Yağmurlu gün sayısı:", yagmurlu)
