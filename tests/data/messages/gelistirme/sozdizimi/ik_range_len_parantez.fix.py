hayvanlar = ["kedi", "köpek", "kuş", "balık"]
for i in range(len(hayvanlar)):
    print(i + 1, "-", hayvanlar[i])
secim = int(input("Kaçıncı hayvanı silelim? "))
hayvanlar.pop(secim - 1)
print("Kalanlar:", hayvanlar)
