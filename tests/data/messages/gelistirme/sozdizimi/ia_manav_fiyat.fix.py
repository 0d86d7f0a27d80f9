fiyatlar = {"elma": 25, "armut": 30, "muz": 45}
urun = input("Hangi meyve? ")
kilo = float(input("Kaç kilo? "))
if urun in fiyatlar:
    tutar = fiyatlar[urun] * kilo
    print("Ödenecek tutar:", tutar, "TL")
else:
    print("Bu meyve bizde yok")
