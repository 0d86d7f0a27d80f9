sayilar = [3, 8, 15, 22, 7, 10]
ciftler = []
tekler = []
for i in range(len(sayilar)):
    if sayilar[i] % 2 == 0:
        ciftler.append(sayilar[i])
    else:
        tekler.append(sayilar[i])
print("Çiftler:", ciftler)
print("Tekler:", tekler)
print("İlk çift:", ciftler[0], "son tek:", tekler[-1])
