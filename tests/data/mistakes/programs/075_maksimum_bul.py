def en_buyuk(liste):
    enb = liste[0]
    for eleman in liste[1:]:
        if eleman > enb:
            enb = eleman
    return enb


print(en_buyuk([3, 17, 8, 21, 5]))
print(en_buyuk([-4, -1, -9]))
