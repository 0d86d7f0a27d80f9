print("Çarpma makinesi")
sayi1 = input("Birinci sayı: ")
sayi2 = input("İkinci sayı: ")

carpim = sayi1 * sayi2
print(sayi1, "x", sayi2, "=", carpim)

if carpim % 2 == 0:
    print("Sonuç çift sayı.")
else:
    print("Sonuç tek sayı.")
