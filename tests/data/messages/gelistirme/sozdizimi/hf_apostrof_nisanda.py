gun = int(input("Nisan ayının kaçı? "))
if gun == 23:
    print('Bugün 23 Nisan'da okullar tatil!')
else:
    print('Bugün', gun, 'Nisan, okul var.')
