ad, soyad = "Ali Veli Yılmaz".split()
print(ad, soyad)
