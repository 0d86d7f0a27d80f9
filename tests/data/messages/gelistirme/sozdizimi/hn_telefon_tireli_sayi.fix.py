ad = "Zeynep"
telefon = "0532-123-45-67"
print("Ad:", ad)
print("Telefon:", telefon)
print("Son dört hane:", telefon[-5:])
