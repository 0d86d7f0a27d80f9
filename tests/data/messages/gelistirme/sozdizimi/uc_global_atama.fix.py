sayac = 0
def artir():
    global sayac
    sayac += 1
artir()
print(sayac)
