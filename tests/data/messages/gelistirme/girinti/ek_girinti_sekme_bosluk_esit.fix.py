for i in range(3):
	kare = i * i
	print(kare)
