cevap = ""
sayi = int(cevap)
print(sayi)
