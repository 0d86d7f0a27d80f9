puanlar = [45, 80, 30, 95, 60, 20]
gecerli = []
for puan in puanlar:
    if puan >= 50:
        gecerli.append(puan)
print("Geçerli:", gecerli)
kopya = list(puanlar)
for puan in puanlar:
    if puan < 50:
        kopya.remove(puan)
print("Kopya:", kopya)
print("En düşük geçerli:", min(gecerli))
