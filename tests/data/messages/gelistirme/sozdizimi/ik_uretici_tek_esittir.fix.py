sayilar = []
adet = int(input("Kaç sayı gireceksiniz? "))
for i in range(adet):
    sayilar.append(int(input("Sayı: ")))
ciftler = [s for s in sayilar if s % 2 == 0]
print("Çift sayılar:", ciftler)
print("Çift sayı adedi:", len(ciftler))
