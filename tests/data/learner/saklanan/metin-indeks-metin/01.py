ogrenciler = {
    "Ali": {"yas": 15, "not": 80},
    "Buse": {"yas": 16, "not": 92},
    "Cenk": {"yas": 15, "not": 67},
}

print("Öğrenci bilgileri")
for ad in ogrenciler:
    print(ad, "- yaş:", ad["yas"], "- not:", ogrenciler[ad]["not"])

print("Toplam öğrenci:", len(ogrenciler))
