notlar = [55, 65, 75]
print("Not sayısı:", len(notlar))
print("Toplam:", sum(notlar])
