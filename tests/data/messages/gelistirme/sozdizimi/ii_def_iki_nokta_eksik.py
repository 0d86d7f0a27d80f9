def yildiz_satiri(adet)
    print("*" * adet)

for i in range(1, 5):
    yildiz_satiri(i)
for i in range(3, 0, -1):
    yildiz_satiri(i)
