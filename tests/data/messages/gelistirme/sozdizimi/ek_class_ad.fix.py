sinif = input('Sınıfın: ')
print(sinif, 'sınıfı')
