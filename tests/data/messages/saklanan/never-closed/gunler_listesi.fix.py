print("Haftanın günleri:")
gunler = ["Pazartesi", "Salı", "Çarşamba"]
for gun in gunler:
    print(gun)
