def km_mil(km):
    return km * 0.621371


mesafeler = [5, 10, 21.1, 42.2]
for km in mesafeler:
    print(km, "km =", round(km_mil(km), 2), "mil")
