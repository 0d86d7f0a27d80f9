borc = float(input("Toplam borç (TL): "))
taksit = float(input("Aylık taksit (TL): "))
ay = 0
while borc > 0:
    borc = borc - taksit
    ay = ay + 1
   print(ay, ". ay sonunda kalan borç:", max(borc, 0))
print("Borç", ay, "ayda biter.")
