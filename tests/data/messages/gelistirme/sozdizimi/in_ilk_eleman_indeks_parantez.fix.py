sayilar = [12, 7, 30, 4]
print("İlk sayı:", sayilar[0])
print("Son sayı:", sayilar[-1])
print("En büyük:", max(sayilar))
