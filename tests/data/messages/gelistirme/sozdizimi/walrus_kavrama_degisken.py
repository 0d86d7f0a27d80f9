sonuc = [i := i + 1 for i in range(3)]
print(sonuc)
