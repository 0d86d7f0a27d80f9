meyveler = [
    "elma",
    "armut",
    "muz",
    "çilek"
]
for meyve in meyveler:
    print(meyve.upper(), len(meyve))
