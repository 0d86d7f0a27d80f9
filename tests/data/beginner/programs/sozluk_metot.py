telefonlar = {"Ali": "555"}
for isim, numara in telefonlar:
    print(isim, numara)
