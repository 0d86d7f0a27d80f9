notlar = [45, 78, 92]
for n in notlar:
        if n >= 50:
	    print(n, "geçti")
        else:
            print(n, "kaldı")
