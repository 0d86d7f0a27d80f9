sayi = int(input("Bir sayı: "))
if sayi % 3 == 0:
    print(sayi, "3'e tam bölünür.")
  else:
    print(sayi, "3'e bölümünden kalan:", sayi % 3)
