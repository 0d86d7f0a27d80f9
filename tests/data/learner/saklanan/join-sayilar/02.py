boyut = int(input("Tablo kaç satır olsun? "))

print("Çarpım tablosu")
for i in range(1, boyut + 1):
    satir = []
    for j in range(1, boyut + 1):
        satir.append(i * j)
    print("\t".join(satir))
print("Tablo bitti.")
