gunler = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"]
for gun in gunler:
    if gun == "Cumartesi" or gun == "Pazar":
        print(gun, "- hafta sonu")
    else:
        print(gun, "- hafta içi")
print("Hafta içi gün sayısı:", len(gunler) - 2)
