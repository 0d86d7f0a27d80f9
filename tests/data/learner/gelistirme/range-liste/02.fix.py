alışveriş = []
adet = int(input("Kaç ürün alacaksınız? "))
for i in range(adet):
    ürün = input("Ürün adı: ")
    alışveriş.append(ürün)

print("Alışveriş listeniz:")
for sıra in range(len(alışveriş)):
    print(sıra + 1, "-", alışveriş[sıra])
print("Toplam", len(alışveriş), "ürün var.")
