sayilar = [12, 7, 4, 19, 22, 5, 8]
ciftler = [x for x in sayilar if x % 2 == 0)
tekler = [x for x in sayilar if x % 2 == 1]
print("Çiftler:", ciftler)
print("Tekler:", tekler)
