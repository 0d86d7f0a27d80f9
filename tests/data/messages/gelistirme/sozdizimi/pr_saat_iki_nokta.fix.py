saat = '09:30'
print(saat)
