from math import sqrt

x1 = float(input("Birinci noktanın x değeri: "))
y1 = float(input("Birinci noktanın y değeri: "))
x2 = float(input("İkinci noktanın x değeri: "))
y2 = float(input("İkinci noktanın y değeri: "))
dx = x2 - x1
dy = y2 - y1
uzaklik = sqrt(dx * dx + dy * dy)
print("İki nokta arasındaki uzaklık:", round(uzaklik, 3))
