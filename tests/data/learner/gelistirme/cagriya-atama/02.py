sayi = input("Bir sayı girin: ")
int(sayi) = sayi
if sayi % 2 == 0:
    print(sayi, "çift bir sayıdır.")
else:
    print(sayi, "tek bir sayıdır.")
print("Sayının karesi:", sayi * sayi)
print("Sayının küpü:", sayi ** 3)
