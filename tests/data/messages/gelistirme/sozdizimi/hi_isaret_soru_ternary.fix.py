# Sayının işaretini bul
sayi = int(input("Sayı: "))
durum = "pozitif" if sayi >= 0 else "negatif"
print(sayi, "sayısı", durum)
print("Karesi:", sayi * sayi)
