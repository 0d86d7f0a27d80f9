bakiye = 500
cekilecek = int(input("Çekilecek tutar: "))
if cekilecek <= bakiye:
bakiye -= cekilecek
print("Kalan bakiye:", bakiye)
