gun = input("Bugün hangi gün? ").lower()
if gun == "cumartesi" or gun == "pazar":
    print("Hafta sonu, iyi dinlenmeler!")
else:
    print("Hafta içi, iyi çalışmalar!")
