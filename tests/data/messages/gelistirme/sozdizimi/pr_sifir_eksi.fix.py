sicaklik = -5
print(sicaklik)
