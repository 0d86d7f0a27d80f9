# Selamlama programı
ad = input("Adınız: ")
print"Hoş geldin", ad)
print("Adının uzunluğu:", len(ad))
print("Büyük harfle:", ad.upper())
