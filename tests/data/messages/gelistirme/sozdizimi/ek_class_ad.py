class = input('Sınıfın: ')
print(class, 'sınıfı')
