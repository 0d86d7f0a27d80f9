# Aylık bütçe
gelir = int(input("Gelir: "))
gider = int(input("Gider: "))
kalan = gelir - gider
print("Kalan para:", kalan)
