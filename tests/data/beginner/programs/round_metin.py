sonuc = "3.14159"
print(round(sonuc, 2))
