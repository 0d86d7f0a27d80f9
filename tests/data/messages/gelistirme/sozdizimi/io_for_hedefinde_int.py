toplam = 0
for int(s) in input("Sayıları boşlukla yazın: ").split():
    toplam += s
print("Toplam:", toplam)
