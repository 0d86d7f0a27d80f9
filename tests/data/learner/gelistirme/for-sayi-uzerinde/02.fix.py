sayi = int(input("Çarpım tablosu için bir sayı girin: "))
if sayi < 0:
    print("Negatif bir sayı girdiniz, yine de tabloyu yazıyorum.")
print(sayi, "için çarpım tablosu:")
for i in range(10):
    sonuc = sayi * (i + 1)
    print(sayi, "x", i + 1, "=", sonuc)
print("Tablo bitti.")
