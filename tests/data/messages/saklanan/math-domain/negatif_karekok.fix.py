import math
sayi = float(input("Sayı: "))
kok = math.sqrt(abs(sayi))
print("Karekök:", kok)
