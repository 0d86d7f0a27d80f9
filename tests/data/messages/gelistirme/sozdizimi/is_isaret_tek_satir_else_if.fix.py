print("Sayının işaretini bulalım.")
sayi = int(input("Sayı: "))
durum = "pozitif" if sayi > 0 else "negatif" if sayi < 0 else "sıfır"
print(f"{sayi} sayısı {durum}.")
