toplam = 0
for i range(1, 6):
    print(i, "sayısının karesi:", i * i)
    toplam += i * i
print("Döngü bitti.")
print("Kareler toplamı:", toplam)
