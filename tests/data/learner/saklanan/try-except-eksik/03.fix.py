girdiler = ["12", "7", "on", "25", "3.5", "40"]
sayılar = []
hatalı = 0

for metin in girdiler:
    try:
        sayılar.append(int(metin))
    except ValueError:
        hatalı += 1
    print("Okunan:", metin)

print("Geçerli sayılar:", sayılar)
print("Toplamları:", sum(sayılar))
print("Sayıya çevrilemeyen:", hatalı)
