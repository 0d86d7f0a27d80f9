def katla(sayi):
    return sayi * 2

s = int(input("Sayı: "))
print(f"{s} sayısının iki katı {katla(s)}, üç katı {s * 3}")
