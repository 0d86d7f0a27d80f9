sayilar = [5, 3, 8, 1, 9, 2]
sayilar.sort()
print("Sıralı:", sayilar)
sayilar.append(7)
sayilar.remove(1)
print("Son hali:", sayilar)
print("En küçük:", min(sayilar), "En büyük:", max(sayilar))
print("Ortalama:", sum(sayilar) / len(sayilar))
