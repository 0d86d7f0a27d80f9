sayi = int(input("Bir sayı girin: "))
kare = sayi * sayi
print(sayi, "sayısının karesi:", kare)
print("Küpü:", kare * sayi)
print("Çift mi?", sayi % 2 == 0)
