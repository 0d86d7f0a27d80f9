sicaklik = -05
print(sicaklik)
