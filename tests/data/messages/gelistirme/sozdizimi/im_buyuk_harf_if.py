gun = input("Bugün hangi gün? ")
If gun == "Cumartesi" or gun == "Pazar":
    print("Hafta sonu, dinlen!")
else:
    print("Hafta içi, işe git!")
