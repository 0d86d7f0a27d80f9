fiyatlar = {'çay': 5, 'simit' = 10, 'poğaça': 15}
print(fiyatlar['simit'])
