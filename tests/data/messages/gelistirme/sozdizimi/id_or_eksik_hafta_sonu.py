gun = input("Bugün günlerden ne? ")
if gun == "Cumartesi" gun == "Pazar":
    print("Hafta sonu, okul yok!")
else:
    print("Okul günü, çantanı hazırla.")
