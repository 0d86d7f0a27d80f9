sayac = 0

def artir():
    sayac = sayac + 1

artir()
print(sayac)
