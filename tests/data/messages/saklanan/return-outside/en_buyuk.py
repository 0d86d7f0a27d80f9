def en_buyuk(liste):
    enb = liste[0]
    for x in liste:
        if x > enb:
            enb = x
return enb

print(en_buyuk([3, 9, 2]))
