sayilar = []
for i in range(3):
    sayi = int(input("Bir sayı girin: "))
    sayilar.append(sayi)
print("Listeniz:", sayilar)
print("Toplam:", sum(sayilar))
