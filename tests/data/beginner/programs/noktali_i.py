# Değişkeni ı ile tanımlayıp i ile kullandık
sayı = 10
print(sayi * 2)
