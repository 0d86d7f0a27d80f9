import maths

print("Daire hesaplayıcı")
yaricaplar = [1, 2.5, 4]
for r in yaricaplar:
    alan = math.pi * r ** 2
    cevre = 2 * math.pi * r
    print("Yarıçap", r, "-> alan:", round(alan, 2), "çevre:", round(cevre, 2))
