sayi = float(input("Sayı: "))
kok = √sayi
print(sayi, "sayısının karekökü:", round(kok, 3))
if kok == int(kok):
    print("Tam kare!")
