sayi = int(input("Bir sayı girin: "))
kare = sayi * sayi
print("Sayının karesi:", end=" ", kare)
print()
print("Bitti")
