vize = int(input("Vize notu: "))
final = int(input("Final notu: "))
ortalama = vize + final) / 2
if ortalama >= 50:
    print("Geçtin, ortalama:", ortalama)
else:
    print("Kaldın, ortalama:", ortalama)
