print('a' \ 'b')
