veriler = [5, "3", 8]
veriler.sort()
print(veriler)
