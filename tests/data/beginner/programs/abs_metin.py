sayi = "-5"
print(abs(sayi))
