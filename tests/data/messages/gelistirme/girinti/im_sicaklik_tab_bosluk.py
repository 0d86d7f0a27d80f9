sıcaklık = float(input("Sıcaklık: "))
if sıcaklık < 0:
    print("Hava dondurucu")
	print("Montunu giy")
elif sıcaklık < 20:
    print("Hava serin")
else:
    print("Hava sıcak")
