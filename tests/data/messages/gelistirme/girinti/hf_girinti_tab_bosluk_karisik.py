kelimeler = input("Kelimeler: ").split()
for k in kelimeler:
    tersi = k[::-1]
	print(k, "->", tersi)
print("Bitti.")
