print("İki sayının farkı")
1sayi = int(input("Birinci sayı: "))
ikinci = int(input("İkinci sayı: "))
print(1sayi - ikinci)
