def ortalama(liste):
    return sum(liste) / len(liste)

sıcaklıklar = []
for gun in range(3):
    sıcaklıklar.append(float(input("Sıcaklık: ")))
print("Ortalama sıcaklık:", ortalama(sıcaklıklar))
