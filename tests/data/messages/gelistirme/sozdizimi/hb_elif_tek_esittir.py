gün = input("Bugün günlerden ne? ").lower()
if gün == "cumartesi":
    print("Hafta sonu, dinlen!")
elif gün = "pazar":
    print("Yarın okul var, çantanı hazırla.")
else:
    print("Hafta içi, derslere odaklan.")
