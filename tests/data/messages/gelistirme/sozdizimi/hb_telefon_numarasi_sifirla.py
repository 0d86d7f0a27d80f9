rehber = {}
rehber["Annem"] = 05321234567
rehber["Babam"] = "05429876543"
for kişi, numara in rehber.items():
    print(kişi, "->", numara)
