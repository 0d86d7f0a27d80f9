fiyatlar = {"elma": 12, "armut": 15, "muz": 30}
meyve = input("Meyve: ")
kilo = int(input("Kaç kilo: "))
if meyve in fiyatlar:
    print("Tutar:", fiyatlar[meyve] * kilo, "TL")
else:
    print(‘Bu meyve bizde yok’)
