def kare(x):
    kare(x) = x * x

sayi = int(input("Bir sayı: "))
print(sayi, "sayısının karesi", kare(sayi))
