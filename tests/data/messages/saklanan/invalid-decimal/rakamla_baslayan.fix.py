print("İki sayının farkı")
sayi1 = int(input("Birinci sayı: "))
ikinci = int(input("İkinci sayı: "))
print(sayi1 - ikinci)
