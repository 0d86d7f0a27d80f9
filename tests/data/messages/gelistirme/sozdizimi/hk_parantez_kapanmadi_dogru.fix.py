# Sayının karesi
sayi = int(input("Bir sayı gir: "))
kare = sayi * sayi
print("Karesi:", kare)
print("Küpü:", kare * sayi)
