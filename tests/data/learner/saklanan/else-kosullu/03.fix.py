def tek_çift_say(liste):
    çift = 0
    tek = 0
    for sayı in liste:
        if sayı % 2 == 0:
            çift += 1
        else:
            tek += 1
    print("Çift sayı adedi:", çift)
    print("Tek sayı adedi:", tek)


tek_çift_say([4, 7, 10, 13, 22, 5])
tek_çift_say([1, 3, 5])
