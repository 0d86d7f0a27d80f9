ad = "Ali Kaya"
iban = TR33 0006 1005 1978 6457 8413 26
gizli = iban[:4] + " **** **** " + iban[-7:]
print("Alıcı:", ad)
print("IBAN:", gizli)
