2sayi = 5
print(2sayi)
