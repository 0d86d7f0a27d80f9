print(''.join(['a', 'b']))
