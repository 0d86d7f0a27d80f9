kelimeler = input("Kelimeler: ").split()
uzunluk = {}
for k in kelimeler:
    uzunluk[k] = len(k)
	print(k, "eklendi")
print("En uzun:", max(uzunluk, key=uzunluk.get))
