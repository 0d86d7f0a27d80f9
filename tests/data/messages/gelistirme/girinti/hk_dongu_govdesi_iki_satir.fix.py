toplam = 0
for i in range(1, 5):
    print("Ekleniyor:", i)
    toplam = toplam + i
print("Toplam:", toplam)
