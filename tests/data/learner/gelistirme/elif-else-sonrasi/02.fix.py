hava = {"Erzurum": -8, "İstanbul": 14, "Antalya": 33, "Ankara": 5}

for sehir in hava:
    derece = hava[sehir]
    if derece < 0:
        print(sehir, "dondurucu soğuk")
    elif derece < 10:
        print(sehir, "soğuk")
    elif derece > 30:
        print(sehir, "çok sıcak")
    else:
        print(sehir, "ılık")
