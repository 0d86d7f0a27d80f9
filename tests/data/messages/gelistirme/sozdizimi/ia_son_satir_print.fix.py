toplam = 0
for i in range(1, 6):
    kare = i * i
    print(i, "sayısının karesi:", kare)
    toplam += kare
print("Karelerin toplamı:", toplam)
