sonuc = [j := i + 1 for i in range(3)]
print(sonuc)
