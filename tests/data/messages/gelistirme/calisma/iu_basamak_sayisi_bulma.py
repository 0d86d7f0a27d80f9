sayi = int(input("Bir sayı girin: "))
basamak = len(sayi)
print(f"{sayi} sayısı {basamak} basamaklıdır.")
print("Program bitti.")
