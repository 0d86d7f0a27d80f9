sayac = 5
while sayac > 0:
    print("Kalan:", sayac)
    sayac -= 1
print("Kalkış!")
