sayi = int(input("Faktöriyeli alınacak sayı: "))
sonuc = 1
i = 1
while i <= sayi
    sonuc *= i
    i += 1
print(sayi, "! =", sonuc)
