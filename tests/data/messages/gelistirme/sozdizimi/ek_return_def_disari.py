def topla(a, b):
    sonuc = a + b
return sonuc
print(topla(2, 3))
