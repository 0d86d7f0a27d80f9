sayac = 0
def artir():
    print(sayac)
    global sayac
    sayac += 1
artir()
