nufus = 1250000
alan = float(input("Yüzölçümü (km²): "))
yogunluk = nufus / alan
print("Nüfus yoğunluğu:", round(yogunluk, 1), "kişi/km²")
