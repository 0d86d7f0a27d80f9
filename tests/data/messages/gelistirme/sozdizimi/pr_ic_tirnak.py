print('Bugün hava 'güzel')
