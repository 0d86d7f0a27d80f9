def ikinci_buyuk(liste):
    sirali = sorted(liste)
    return sirali[-2]


print(ikinci_buyuk([4, 9, 2, 7]))
print(ikinci_buyuk([10, 30, 20]))
