litre = float(input("Kaç litre benzin aldınız? "))
litre_fiyati = 42.75
tutar = litre * litre_fiyati
print("Ödemeniz gereken": tutar, "TL")
