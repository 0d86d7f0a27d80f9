def fatura_yaz(ad, tutar, kdv):
    return ad + " için toplam: " + str(tutar + kdv) + " TL"

tutar = float(input("Tutar: "))
print(fatura_yaz(
    "Gülşen Hanım",
    tutar,
    tutar * 0.2,
))
