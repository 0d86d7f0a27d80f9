# girdi: 3
ogunler = {"kahvaltı": 450, "öğle": 700, "akşam": 650}
atistirma = int(input("Kaç atıştırmalık yediniz? "))
toplam = 0
for ogun in ogunler:
    toplam += ogunler[ogun]
toplam += atistirma * 150
print("Günlük kalori:", toplam)
