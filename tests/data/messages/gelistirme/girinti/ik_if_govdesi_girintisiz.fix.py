sayilar = []
for i in range(5):
    s = int(input("Sayı: "))
    if s < 0:
        s = -s
    sayilar.append(s)
print("Mutlak değerler:", sayilar)
print("Toplam:", sum(sayilar))
