sayac = 0
def artir():
    sayac = 1
    global sayac
    sayac += 1
artir()
