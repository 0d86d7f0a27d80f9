gun = input("Gün: ").capitalize()
if gun == "Cumartesi" or == "Pazar":
    print("Müze 10:00'da açılır")
elif gun == "Pazartesi":
    print("Müze kapalı")
else:
    print("Müze 09:00'da açılır")
