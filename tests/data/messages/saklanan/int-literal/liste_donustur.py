metinler = ["12", "7", "yedi", "3"]
sayilar = []
for m in metinler:
    sayilar.append(int(m))
print("Toplam:", sum(sayilar))
