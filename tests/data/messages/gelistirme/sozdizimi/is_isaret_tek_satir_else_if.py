print("Sayının işaretini bulalım.")
sayi = int(input("Sayı: "))
durum = "pozitif" if sayi > 0 else if sayi < 0 "negatif" else "sıfır"
print(f"{sayi} sayısı {durum}.")
