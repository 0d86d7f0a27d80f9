print("Sayıları aralarında boşluk bırakarak yazın.")
sayilar = list(map(int, input("Sayılar: ").split()))

ilk = sayilar[0]
son = sayilar[-1]
print("İlk sayı:", ilk)
print("Son sayı:", son)

toplam = 0
for s in sayilar:
    toplam += s
print("Toplam:", toplam)
