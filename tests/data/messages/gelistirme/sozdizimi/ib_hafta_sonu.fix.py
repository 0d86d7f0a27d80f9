gun = input("Bugün günlerden ne? ").lower()
if gun == "cumartesi" or gun == "pazar":
    print("Hafta sonu, iyi tatiller!")
else:
    print("Hafta içi, okula gitme vakti")
