# Sayıların kareleri
sayilar = [3, 8, 1, 6]
kareler = [s * s for s in sayilar]
print("Kareler:", kareler)
print("Toplam:", sum(kareler))
