# girdi: 49 | 2
import math

sayi = int(input("Sayı: "))
us = int(input("Üs: "))
print("Karekök:", math.sqrt(sayi))
print("Kuvvet:", math.pow(sayi, us))
print("Tam kısım:", math.floor(math.sqrt(sayi + 10)))
print("Pi ile:", round(math.pi * sayi, 2))
