sayi = input("Ondalıklı bir sayı girin: ")
yuvarlanmis = round(sayi, 2)
print("Yuvarlanmış hali:", yuvarlanmis)
print("Tam sayı kısmı:", int(yuvarlanmis))
