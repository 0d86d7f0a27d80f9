notlar = {"Ali": 70, "Ayşe": 90}
print(notlar.keys()[0])
