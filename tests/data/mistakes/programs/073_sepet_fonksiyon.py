def sepete_ekle(sepet, urun, adet=1):
    for i in range(adet):
        sepet.append(urun)
    return sepet


benim_sepetim = []
sepete_ekle(benim_sepetim, "domates", 3)
sepete_ekle(benim_sepetim, "peynir")
print(benim_sepetim)
print("Domates sayısı:", benim_sepetim.count("domates"))
