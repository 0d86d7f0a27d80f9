sayi = int(input("Bir sayı girin: "))
# sayı 0 ile 100 arasına sıkıştırılır
print("Sınırlanmış değer:",
      max(min(sayi, 100), 0))
print("Girilen değer:", sayi)
