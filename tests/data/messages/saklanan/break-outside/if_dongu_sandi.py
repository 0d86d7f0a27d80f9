sayac = 0
if sayac < 10:
    sayac += 1
    if sayac == 5:
        break
print("Sayaç:", sayac)
