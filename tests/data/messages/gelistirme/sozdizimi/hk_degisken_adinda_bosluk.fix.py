urun_sayisi = int(input("Sepetteki ürün sayısı: "))
kargo = 15
if urun_sayisi > 3:
    kargo = 0
print("Ürün:", urun_sayisi, "Kargo:", kargo)
