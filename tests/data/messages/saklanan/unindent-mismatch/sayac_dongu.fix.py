sayac = 0
while sayac < 5:
    print("Sayaç:", sayac)
    sayac += 1
print("Bitti")
