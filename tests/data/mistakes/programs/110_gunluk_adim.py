adimlar = {"Pazartesi": 8500, "Salı": 12000, "Çarşamba": 4300, "Perşembe": 10100}
hedef = 10000
basarili_gun = 0
for gun, adim in adimlar.items():
    if adim >= hedef:
        basarili_gun += 1
        print(gun, ": hedef tuttu")
    else:
        print(gun, ": eksik", hedef - adim)
print("Başarılı gün:", basarili_gun)
