print('a', sep='-')
