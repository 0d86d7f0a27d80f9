fiyatlar = {"elma": 25, "armut": 30, "muz": 45, "portakal": 20}

meyve = input("Hangi meyvenin fiyatını öğrenmek istersiniz? ")
if meyve in fiyatlar:
    print(meyve, "kilosu", fiyatlar[meyve], "TL")
else:
    print("Üzgünüz,", meyve, "satmıyoruz.")
print("İyi alışverişler!")
