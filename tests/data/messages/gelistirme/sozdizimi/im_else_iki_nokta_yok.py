bakiye = 500
cekilecek = int(input("Çekilecek tutar: "))
if cekilecek <= bakiye:
    bakiye = bakiye - cekilecek
    print("İşlem başarılı")
else
    print("Yetersiz bakiye")
print("Kalan bakiye:", bakiye)
