def hafta_sonu_mu(gun):
    hafta_sonu = ["Cumartesi", "Pazar"
    return gun in hafta_sonu


gunler = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"]
for gun in gunler:
    if hafta_sonu_mu(gun):
        print(gun, ": tatil günü")
    else:
        print(gun, ": okul günü")
