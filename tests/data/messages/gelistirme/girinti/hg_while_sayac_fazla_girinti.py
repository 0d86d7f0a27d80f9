sayac = 1
while sayac <= 5:
    print(sayac, "karesi:", sayac * sayac)
      sayac += 1
print("Bitti")
