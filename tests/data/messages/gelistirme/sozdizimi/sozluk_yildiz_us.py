parcalar = [{'a': 1}]
birlesik = {**p for p in parcalar}
print(birlesik)
