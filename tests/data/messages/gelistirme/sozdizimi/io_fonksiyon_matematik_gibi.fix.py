def kare(x):
    return x * x

sayi = int(input("Bir sayı: "))
print(sayi, "sayısının karesi", kare(sayi))
