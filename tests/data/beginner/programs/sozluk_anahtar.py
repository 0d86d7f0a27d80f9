notlar = {"Ali": 85, "Zeynep": 92}
print(notlar["Ayşe"])
