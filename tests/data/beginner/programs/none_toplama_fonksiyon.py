def topla(a, b):
    print(a + b)

sonuc = topla(2, 3) + 1
