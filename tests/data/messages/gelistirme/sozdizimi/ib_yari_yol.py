sayac = 0
while sayac < 10:
    sayac += 1
    if sayac = 5:
        print("Yarı yola geldik!")
    else:
        print(sayac)
print("Bitti")
