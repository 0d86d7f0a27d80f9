bakiye = 100
while bakiye >= 30:
    bakiye -= 30
    print(f"Bilet alındı, kalan bakiye: {bakiye} TL")
print("Bakiyeniz yetersiz.")
