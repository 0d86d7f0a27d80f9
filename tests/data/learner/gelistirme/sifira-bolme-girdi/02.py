sayi = int(input("Bir sayı girin: "))
bolen = int(input("Bölen sayıyı girin: "))
if sayi % bolen == 0:
    print(sayi, "sayısı", bolen, "ile tam bölünür.")
else:
    kalan = sayi % bolen
    print(sayi, "sayısı", bolen, "ile tam bölünmez, kalan:", kalan)
print("Program bitti.")
