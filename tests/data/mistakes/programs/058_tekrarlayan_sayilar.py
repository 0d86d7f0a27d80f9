sayilar = [3, 7, 3, 9, 7, 7, 1]
gorulen = []
tekrarlar = []
for s in sayilar:
    if s in gorulen and s not in tekrarlar:
        tekrarlar.append(s)
    gorulen.append(s)
print("Tekrar eden sayılar:", tekrarlar)
print("7 sayısı", sayilar.count(7), "kez geçiyor")
