notlar = [70, 80]
notlar[2] = 90
