notlar = [55, 70, 85]
for i in range(len(notlar)):
    print(i + 1, ". not:", notlar[i])
