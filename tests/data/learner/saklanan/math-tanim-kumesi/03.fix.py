import math

sayi = int(input("Bir tam sayı girin: "))

if sayi == 0:
    basamak = 1
else:
    basamak = int(math.log10(abs(sayi))) + 1

print(sayi, "sayısı", basamak, "basamaklı.")
if sayi % 2 == 0:
    print("Sayı çift.")
else:
    print("Sayı tek.")
