sayi1 = 3
sayi2 = 4
sonuc = sayi1 + sayi2
print(sonuc)
