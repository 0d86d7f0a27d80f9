sayi = int(input("Sayı: "))
durum = "çift" if sayi % 2 == 0 else "tek"
print(sayi, "sayısı", durum)
isaret = "pozitif" if sayi > 0 else "pozitif değil"
print("Ayrıca", isaret)
