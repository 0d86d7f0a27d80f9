print('a', 'b', sep='-')
