print('a' * 3 + 'b')
