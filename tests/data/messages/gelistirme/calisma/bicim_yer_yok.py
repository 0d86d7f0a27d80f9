print('{} {}'.format('a'))
