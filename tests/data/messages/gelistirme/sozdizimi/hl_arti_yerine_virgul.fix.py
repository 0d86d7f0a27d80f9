vize = float(input("Vize notu: "))
final = float(input("Final notu: "))
ortalama = (vize * 0.4
            + final * 0.6)
print("Ortalamanız:", ortalama)
if ortalama >= 50:
    print("Dersi geçtiniz")
else:
    print("Dersten kaldınız")
