1sayi = 5
print(1sayi)
