from math import sqrt, round

sayilar = [2, 3, 5, 10]
print("Sayıların karekökleri:")
toplam = 0
for s in sayilar:
    kok = sqrt(s)
    toplam += kok
    print(s, "->", round(kok, 3))
print("Kareköklerin toplamı:", round(toplam, 3))
