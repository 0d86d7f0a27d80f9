sayilar = [11, 4, 27, 8, 15, 3, 19]
sayilar.sort()
orta = len(sayilar) // 2
print("Sıralı liste:", sayilar)
print("Ortanca:", sayilar[orta])
print("En küçük iki:", sayilar[:2])
