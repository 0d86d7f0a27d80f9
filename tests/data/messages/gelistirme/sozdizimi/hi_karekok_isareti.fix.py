sayi = float(input("Sayı: "))
kok = sayi ** 0.5
print(sayi, "sayısının karekökü:", round(kok, 3))
if kok == int(kok):
    print("Tam kare!")
