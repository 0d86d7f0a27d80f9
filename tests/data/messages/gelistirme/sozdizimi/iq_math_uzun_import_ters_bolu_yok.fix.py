from math import floor, ceil, \
                 sqrt
sayi = float(input("Ondalıklı bir sayı gir: "))
print("Aşağı yuvarla:", floor(sayi))
print("Yukarı yuvarla:", ceil(sayi))
print("Karekök:", sqrt(abs(sayi)))
