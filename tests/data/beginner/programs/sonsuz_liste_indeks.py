sayilar = [1, 2, 3]
for i in range(len(sayilar) + 1):
    print(sayilar[i])
