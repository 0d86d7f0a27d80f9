ad = input()
print("Adınız:", ad)
