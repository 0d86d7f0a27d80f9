çift_sayısı = 0
tek_sayısı = 0
for i in range(1, 11):
if i % 2 == 0:
    çift_sayısı += 1
else:
    tek_sayısı += 1
print("Çift:", çift_sayısı)
print("Tek:", tek_sayısı)
