toplam = 0
5 += toplam
print(toplam)
