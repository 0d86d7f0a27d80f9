def topla(*sayilar):
    return sum(sayilar)
print(topla(1, 2))
