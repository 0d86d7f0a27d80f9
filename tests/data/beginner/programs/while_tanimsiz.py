while sayac < 5:
    print(sayac)
    sayac += 1
