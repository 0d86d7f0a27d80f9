sayi = int(input("Üç basamaklı bir sayı girin: "))
toplam = 0
for i in range(3):
    toplam += int(str(sayi)[i])
print("Rakamlar toplamı:", toplam)
