for sayi in range(1, 16):
    yazi = ""
    if sayi % 3 == 0:
        yazi = yazi + "Fış"
    eğer sayi % 5 == 0:
        yazi = yazi + "Bız"
    if yazi == "":
        print(sayi)
    else:
        print(yazi)
