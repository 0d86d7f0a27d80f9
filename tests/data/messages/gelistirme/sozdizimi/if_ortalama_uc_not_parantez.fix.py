karne = {}
ad = input("Öğrenci: ")
n1 = int(input("1. yazılı: "))
n2 = int(input("2. yazılı: "))
n3 = int(input("Sözlü: "))
karne[ad] = (n1, n2, n3)
ort = (karne[ad][0] + karne[ad][1] + karne[ad][2]) / 3
print(ad, "ortalaması:", round(ort, 2))
