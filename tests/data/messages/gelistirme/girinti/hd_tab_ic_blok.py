sayılar = [4, 9, 16]
for s in sayılar:
    if s > 5:
	print(s, "beşten büyük")
print("Bitti")
