sayac = 0
while sayac < 10:
    sayac += 1
    if sayac == 5:
        break
print("Sayaç:", sayac)
