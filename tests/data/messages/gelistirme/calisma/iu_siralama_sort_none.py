sayilar = []
for i in range(4):
    sayilar.append(int(input("Sayı: ")))
sirali = sayilar.sort()
print("En küçük:", sirali[0])
print("En büyük:", sirali[-1])
