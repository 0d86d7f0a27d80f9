bakiye = 500
çekilecek = int(input("Çekilecek tutar: "))
if çekilecek <= bakiye:
    bakiye -= çekilecek
    print(f"Kalan bakiye: {bakiye} TL")
else:
    print("Yetersiz bakiye!")
