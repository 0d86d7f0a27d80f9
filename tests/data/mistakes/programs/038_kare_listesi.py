kareler = []
for sayi in range(1, 11):
    kareler.append(sayi ** 2)
print(kareler)
cift_kareler = [k for k in kareler if k % 2 == 0]
print("Çift kareler:", cift_kareler)
