vize = float(input("Vize notu: "))
final = float(input("Final notu: "))
ortalama = vize * 0.4 + final * 0.6
print("Ortalamanız:", round(ortalama, 2))
if ortalama >= 60:
    print("Dersi geçtiniz.")
else:
    print("Dersten kaldınız.")
