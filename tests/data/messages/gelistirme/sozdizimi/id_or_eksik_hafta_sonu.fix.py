gun = input("Bugün günlerden ne? ")
if gun == "Cumartesi" or gun == "Pazar":
    print("Hafta sonu, okul yok!")
else:
    print("Okul günü, çantanı hazırla.")
