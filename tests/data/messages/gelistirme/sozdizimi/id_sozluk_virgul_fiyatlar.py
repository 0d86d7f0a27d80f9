fiyatlar = {"elma": 12, "armut": 15 "muz": 30}
meyve = input("Hangi meyveyi almak istersiniz? ")
kilo = int(input("Kaç kilo? "))
if meyve in fiyatlar:
    tutar = fiyatlar[meyve] * kilo
    print("Ödenecek tutar:", tutar, "TL")
else:
    print("Bu meyve bizde yok.")
