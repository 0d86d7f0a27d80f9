import math
sayi = float(input("Sayı: "))
kok = math.sqrt(sayi)
print("Karekök:", kok)
