def buyukten_kucuge(liste):
    return sorted(liste, reverse=True)


satislar = {"Ocak": 120, "Şubat": 95, "Mart": 150, "Nisan": 110}
rakamlar = []
for ay in satislar:
    rakamlar.append(satislar[ay])

sirali = buyukten_kucuge(rakamlar)
print("En iyi satış:", sirali[0])
print("İkinci en iyi:", sirali[1])
print("Satış sayısı:", len(sirali))
