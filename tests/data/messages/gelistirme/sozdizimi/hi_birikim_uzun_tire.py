gelir = int(input("Aylık gelir: "))
gider = int(input("Aylık gider: "))
fark = gelir – gider
print("Aylık birikim:", fark)
print("Yıllık birikim:", fark * 12)
