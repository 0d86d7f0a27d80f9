def kare(x):
    return x * x

sayi = int(input("Sayı: "))
print(sayi, "sayısının karesi:", kare(sayi))
print("Karesinin karesi:", kare(kare(sayi)))
