sayac = 0
while sayac < 3:
    print("Sayaç:", sayac)
    sayac++
