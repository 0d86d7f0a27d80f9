sayilar = [15, 8, 23, 4]
yeni = input("Listeye eklenecek sayı: ")
sayilar.append(yeni)
sayilar.sort()
print("Sıralı liste:", sayilar)
print("En küçük:", sayilar[0], "En büyük:", sayilar[-1])
