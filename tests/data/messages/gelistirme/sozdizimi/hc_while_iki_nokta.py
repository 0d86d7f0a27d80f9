sayac = 5
while sayac > 0:
    print("Geri sayım:", sayac)
    sayac--
print("Kalkış!")
