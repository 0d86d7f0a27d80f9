vize1 = int(input("1. vize: "))
vize2 = int(input("2. vize: "))
final = int(input("Final: "))
ortalama = (vize1 + vize2 + final) / 3
print("Ortalamanız:", round(ortalama, 2))
