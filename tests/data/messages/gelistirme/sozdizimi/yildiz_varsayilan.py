def topla(*sayilar=0):
    return sum(sayilar)
print(topla(1, 2))
