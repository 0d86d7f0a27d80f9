vize = int(input("Vize notu: "))
final = int(input("Final notu: "))
ortalama = vize * 0.4 + final * 0.6
print("Dönem ortalaması:", round(ortalama, 1))
if ortalama >= 50:
    print("Dersi geçtiniz.")
else:
    print("Dersten kaldınız.")
