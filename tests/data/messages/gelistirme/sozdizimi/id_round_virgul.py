vize = float(input("Vize notu: "))
final = float(input("Final notu: "))
odev = float(input("Ödev notu: "))
ortalama = (vize + final + odev) / 3
print("Ortalamanız:", round(ortalama 2))
