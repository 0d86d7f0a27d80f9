toplam = 0
for i in range(1, 6):
    toplam += i
    print(i, "eklendi")
  print("Toplam:", toplam)
