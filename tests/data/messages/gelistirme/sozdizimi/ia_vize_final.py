vize = int(input("Vize notu: "))
final = int(input("Final notu: "))
ort = (vize + final * 2 / 3
print("Dönem sonu ortalaması:", round(ort, 2))
if ort >= 60 and final >= 50:
    print("Dersi geçtiniz")
else:
    print("Dersten kaldınız")
