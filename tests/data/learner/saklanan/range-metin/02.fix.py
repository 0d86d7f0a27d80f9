print("Yıldız merdiveni")
satır_sayısı = int(input("Merdiven kaç basamak olsun? "))
basamak = ""

for i in range(satır_sayısı):
    basamak = basamak + "*"
    print(basamak)

print("Merdiven", satır_sayısı, "basamaklı oldu.")
