sayi = int(input("Bir sayı girin: "))
kare = sayi * sayi
print("Sayının karesi:", kare, end=" ")
print()
print("Bitti")
