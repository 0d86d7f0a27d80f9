while True:
    sayi = int(input("Bir sayı girin: "))
    print(sayi, "sayısının karesi:", sayi * sayi)
    cevap = input("Tekrar hesaplansın mı? (e/h): ")
    if cevap == "e":
        continue
    break
print("Güle güle!")
