gun = input('Bugün hangi gün? ')
if gun == 'Cumartesi' or gun == 'Pazar':
    print('Hafta sonu')
else:
    print('Hafta içi')
