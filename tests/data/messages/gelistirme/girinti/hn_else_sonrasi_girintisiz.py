bakiye = 250
tutar = int(input("Çekilecek tutar: "))
if tutar <= bakiye:
    bakiye = bakiye - tutar
    print("Çekilen: " + str(tutar) + " TL")
else:
print("Yetersiz bakiye! Eksik: " + str(tutar - bakiye) + " TL")
print("Kalan bakiye: " + str(bakiye) + " TL")
