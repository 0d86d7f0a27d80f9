sayilar = [4, 7, 10, 3]
for sayi in sayilar:
    if sayi % 2 == 0:
        print(sayi, "çift")
  else:
        print(sayi, "tek")
print("Bitti")
