import math
sayi = float(input("Bir sayı girin: "))
if sayi < 0:
    print("Negatif sayının karekökü alınamaz")
else:
    print("Karekök:", math.sqrt(sayi)
