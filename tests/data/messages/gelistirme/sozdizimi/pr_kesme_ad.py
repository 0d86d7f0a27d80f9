print('Ali'nin kitabı')
