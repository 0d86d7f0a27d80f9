sayi = input("Bir sayı girin: ")
sayi = int(sayi)
if sayi % 2 == 0:
    print(sayi, "çift bir sayıdır.")
else:
    print(sayi, "tek bir sayıdır.")
print("Sayının karesi:", sayi * sayi)
print("Sayının küpü:", sayi ** 3)
