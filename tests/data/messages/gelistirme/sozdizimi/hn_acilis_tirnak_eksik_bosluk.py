ara = 240
kargo = 35
toplam = ara + kargo
print("Ara toplam: " + str(ara) + " TL")
print("Kargo: " + str(kargo) + " TL")
print("Genel toplam: " + str(toplam) + TL")
