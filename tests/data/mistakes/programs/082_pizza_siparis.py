# girdi: büyük | 2
boyutlar = {"küçük": 90, "orta": 120, "büyük": 160}
boyut = input("Pizza boyu: ")
adet = int(input("Kaç adet: "))
if boyut in boyutlar:
    tutar = boyutlar[boyut] * adet
    print("Ödenecek tutar:", tutar, "TL")
else:
    print("Böyle bir boy yok")
