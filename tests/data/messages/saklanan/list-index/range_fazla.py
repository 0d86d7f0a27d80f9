notlar = [55, 70, 85]
for i in range(len(notlar) + 1):
    print(i + 1, ". not:", notlar[i])
