telefon = 05321234567
print('Telefon:', telefon)
