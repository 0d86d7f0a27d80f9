sayilar = [4, 17, 8, 23, 42, 15]
sinir = int(input("Sınır değeri: "))
buyukler = []
for s in sayilar:
    if s > sinir:
        buyukler.append(s)
print("Sınırdan büyük olanlar:", buyukler)
