gun = input('Bugün hangi gün? ')
if gun == 'Cumartesi' veya gun == 'Pazar':
    print('Hafta sonu')
else:
    print('Hafta içi')
