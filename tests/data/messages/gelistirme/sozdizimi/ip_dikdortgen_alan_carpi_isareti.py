uzunluk = float(input("Uzunluk (m): "))
genislik = float(input("Genişlik (m): "))
alan = uzunluk × genislik
cevre = 2 * (uzunluk + genislik)
print("Alan:", alan, "m2")
print("Çevre:", cevre, "m")
