sayi = int(input("Bir sayı girin: "))
basamak = len(str(sayi))
print(f"{sayi} sayısı {basamak} basamaklıdır.")
print("Program bitti.")
