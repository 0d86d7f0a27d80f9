toplam = 0
for s in input("Sayıları boşlukla yazın: ").split():
    toplam += int(s)
print("Toplam:", toplam)
