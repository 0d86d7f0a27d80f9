vize = float(input("Vize notu: "))
final = float(input("Final notu: "))
ort = vize * (0.4 + final) * 0.6)
print("Dönem ortalaması:", ort)
if ort >= 50:
    print("Dersi geçtiniz.")
else:
    print("Dersten kaldınız.")
