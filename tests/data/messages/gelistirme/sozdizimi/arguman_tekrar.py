print('a', sep='-', sep='+')
