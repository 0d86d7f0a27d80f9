sicakliklar = {}
for gun in ["Pazartesi", "Salı"]:
    sicakliklar[gun] = float(input(f"{gun} sıcaklığı: "))

def yuvarla(deger):
    return round(deger, 1)

for gun in sicakliklar:
    print(gun, yuvarla(sicakliklar[gun]), "derece")
