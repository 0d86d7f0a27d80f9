def ikili_arama(liste, aranan):
    bas = 0
    son = len(liste) - 1
    while bas <= son:
        orta = (bas + son) / 2
        if liste[orta] == aranan:
            return orta
        elif liste[orta] < aranan:
            bas = orta + 1
        else:
            son = orta - 1
    return -1


sayilar = [3, 9, 14, 21, 30, 42, 57]
print("21 sayısının yeri:", ikili_arama(sayilar, 21))
print("5 sayısının yeri:", ikili_arama(sayilar, 5))
