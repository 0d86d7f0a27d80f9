def fatura(urun, adet, birim, indirim=0):
    tutar = adet * birim
    tutar = tutar - tutar * indirim / 100
    return urun + ": " + str(tutar) + " TL"

adet = int(input("Kaç defter? "))
print(fatura("defter",
             adet,
             25,
             10))
