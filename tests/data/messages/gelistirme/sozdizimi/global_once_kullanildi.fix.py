sayac = 0
def artir():
    global sayac
    print(sayac)
    sayac += 1
artir()
