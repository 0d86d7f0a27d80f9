notlar = {"ali": 90}
print(notlar["ayşe"])
