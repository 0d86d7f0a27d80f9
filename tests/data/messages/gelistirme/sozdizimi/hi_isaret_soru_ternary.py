# Sayının işaretini bul
sayi = int(input("Sayı: "))
durum = sayi >= 0 ? "pozitif" : "negatif"
print(sayi, "sayısı", durum)
print("Karesi:", sayi * sayi)
