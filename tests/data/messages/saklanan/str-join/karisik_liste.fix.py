def etiket(parcalar):
    return "-".join(parcalar)

print(etiket(["10", "A"]))
print(etiket(["Sınıf", "9", "B"]))
