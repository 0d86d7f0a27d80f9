gun = input("Bugün hangi gün? ").lower()
if gun == "cumartesi" || gun == "pazar":
    print("Hafta sonu, iyi dinlenmeler!")
else:
    print("Hafta içi, iyi çalışmalar!")
print("Girilen gün:", gun)
