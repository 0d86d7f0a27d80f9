metinler = ["12", "7", "7", "3"]
sayilar = []
for m in metinler:
    sayilar.append(int(m))
print("Toplam:", sum(sayilar))
