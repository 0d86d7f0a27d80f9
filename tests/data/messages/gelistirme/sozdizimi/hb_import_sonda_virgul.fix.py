from math import sqrt, pi
yarıçap = float(input("Dairenin yarıçapı: "))
print(f"Alan: {pi * yarıçap ** 2:.2f}")
print(f"Karekök: {sqrt(yarıçap):.2f}")
