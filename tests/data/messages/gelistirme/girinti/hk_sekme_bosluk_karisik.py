sayac = 0
while sayac < 3:
        sayac += 1
	print("Tur:", sayac)
print("Döngü bitti")
