sayilar = []
for i in range(4):
    sayilar.append(int(input("Sayı girin: ")))
print("En büyük:", max(sayilar)
print("En küçük:", min(sayilar))
