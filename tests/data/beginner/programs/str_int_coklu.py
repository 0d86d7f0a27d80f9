kalem = "3"
defter = 2
print(kalem * defter + 1)
