sayilar = [3, 7, 9, 12, 20]
sirali = True
for i in range(len(sayilar) - 1):
    if sayilar[i] > sayilar[i + 1]:
        sirali = False
if sirali:
    print("Liste küçükten büyüğe sıralı.")
else:
    print("Liste sıralı değil.")
