import math
yaricap = float(input("Yarıçapı girin (cm): "))
if yaricap < 0
    print("Yarıçap negatif olamaz!")
else:
    alan = math.pi * yaricap ** 2
    cevre = 2 * math.pi * yaricap
    print("Alan:", round(alan, 2), "cm²")
    print("Çevre:", round(cevre, 2), "cm")
