print('{} {}'.format('a', 'b'))
