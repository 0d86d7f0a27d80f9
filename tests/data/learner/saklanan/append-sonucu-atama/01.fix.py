sayilar = []

for i in range(3):
    sayi = int(input("Bir sayı girin: "))
    sayilar.append(sayi)

print("Girdiğiniz sayılar:", sayilar)
print("En büyüğü:", max(sayilar))
print("En küçüğü:", min(sayilar))
print("Ortalaması:", sum(sayilar) / len(sayilar))
